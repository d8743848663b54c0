#include "screens/progress/SkillRefund.h"

#include "basedata/RuleConstants.h"
#include "core/Value.h"
#include "data/BigInt.h"
#include "data/PlayerDataLayout.h"
#include "data/PlayerDataWriter.h"
#include "screens/progress/SkillTrack.h"
#include "tables/Sysinfo.h"

namespace game {

using core::Value;
using L = PlayerDataLayout;

namespace {

Value resetLevels(const BigInt& codec) {
    Value levels = Value::array();
    for (int skill = 0; skill < SkillTrack::kSkills; ++skill) levels.push(codec.TakeButton(Value(rule::resetLevel)));
    return levels;
}

}  // namespace

double SkillRefund::start() { return rule::refundStart; }

bool SkillRefund::takeBack(Sysinfo& sysinfo, PlayerDataWriter& copies, int index, bool isBoss, double& sum) {
    const int sub = isBoss ? L::bosses : L::monsters;
    const Value list = sysinfo.playerData.get(sub);
    if (!list.get(index).isArray()) return false;
    const BigInt& codec = *sysinfo.codec;
    for (int skill = 0; skill < SkillTrack::kSkills; ++skill) {
        sum = codec.O0OO(sum, SkillTrack::of(sysinfo, index, isBoss, skill).costBelow(sysinfo, rule::resetLevel));
    }
    copies.write(sub, index, resetLevels(codec));
    const bool paired = !isBoss && index == SkillTrack::kPairedMonster;
    if (paired && list.get(rule::companionEntry).isArray()) copies.write(sub, rule::companionEntry, resetLevels(codec));
    return true;
}

void SkillRefund::credit(Sysinfo& sysinfo, PlayerDataWriter& copies, double sum) {
    const BigInt& codec = *sysinfo.codec;
    const Value gems = sysinfo.playerData.get(L::scalars).get(L::firstCurrency);
    copies.write(L::scalars, L::firstCurrency, codec.TakeButton(Value(codec.O0OO(sum, gems))));
}

}  // namespace game
