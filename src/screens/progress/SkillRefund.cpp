#include "screens/progress/SkillRefund.h"

#include <cmath>

#include "basedata/RuleConstants.h"
#include "core/Value.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "data/PlayerDataWriter.h"
#include "screens/progress/SkillTrack.h"
#include "tables/Sysinfo.h"

namespace game {

using core::Value;
using L = PlayerDataLayout;

namespace {

// A reset gives a unit back the levels it came with, never less: levels that were
// never bought are never refunded.
Value resetLevels(const Sysinfo& sysinfo, int index, bool isBoss) {
    const BigInt& codec = *sysinfo.codec;
    const Value start = (isBoss ? sysinfo.data->bossSkillStart : sysinfo.data->mobSkillStart).get(index);
    Value levels = Value::array();
    for (int skill = 0; skill < SkillTrack::kSkills; ++skill) {
        const Value level = start.isArray() ? start.get(skill) : Value();
        levels.push(codec.TakeButton(Value(level.isDefined() ? std::trunc(codec.ButtontoUse(level)) : rule::resetLevel)));
    }
    return levels;
}

}  // namespace

double SkillRefund::start() { return rule::refundStart; }

bool SkillRefund::takeBack(Sysinfo& sysinfo, PlayerDataWriter& copies, int index, bool isBoss, double& sum) {
    const int sub = isBoss ? L::bosses : L::monsters;
    const Value list = sysinfo.playerData.get(sub);
    if (!list.get(index).isArray()) return false;
    const BigInt& codec = *sysinfo.codec;
    const Value levels = resetLevels(sysinfo, index, isBoss);
    for (int skill = 0; skill < SkillTrack::kSkills; ++skill) {
        const double from = codec.ButtontoUse(levels.get(skill));
        sum = codec.O0OO(sum, SkillTrack::of(sysinfo, index, isBoss, skill).costBelow(sysinfo, from));
    }
    copies.write(sub, index, levels);
    const bool paired = !isBoss && index == SkillTrack::kPairedMonster;
    if (paired && list.get(rule::companionEntry).isArray()) {
        copies.write(sub, rule::companionEntry, resetLevels(sysinfo, rule::companionEntry, false));
    }
    return true;
}

void SkillRefund::credit(Sysinfo& sysinfo, PlayerDataWriter& copies, double sum) {
    const BigInt& codec = *sysinfo.codec;
    const Value gems = sysinfo.playerData.get(L::scalars).get(L::firstCurrency);
    copies.write(L::scalars, L::firstCurrency, codec.TakeButton(Value(codec.O0OO(sum, gems))));
}

}  // namespace game
