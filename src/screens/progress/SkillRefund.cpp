#include "screens/progress/SkillRefund.h"

#include <cmath>

#include "basedata/RuleConstants.h"
#include "core/Value.h"
#include "data/BigInt.h"
#include "data/CountCaps.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "data/PlayerDataWriter.h"
#include "platform/store/Store.h"
#include "screens/progress/SkillTrack.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"

namespace game {

using core::Value;
using L = PlayerDataLayout;

namespace {

// The first win's gift of levels goes to this boss's track.
constexpr int kGiftBoss = 0;
constexpr int kGiftTrack = 0;

// The flag stays set until the first win has given the gift.
bool giftGiven(const Sysinfo& sysinfo) {
    return sysinfo.system && sysinfo.system->store && !sysinfo.system->store->data().get("songskill").isTruthy();
}

// The levels a track came with: its start level, with the first win's gift on top.
double freeLevels(const Sysinfo& sysinfo, int index, bool isBoss, int skill, const Value& start) {
    const BigInt& codec = *sysinfo.codec;
    const Value level = start.isArray() ? start.get(skill) : Value();
    double free = level.isDefined() ? std::trunc(codec.ButtontoUse(level)) : rule::resetLevel;
    if (isBoss && index == kGiftBoss && skill == kGiftTrack && giftGiven(sysinfo)) {
        free = codec.O0OO(free, rule::skillGiftLevels);
    }
    return free;
}

// A reset gives a unit back the levels it came with for nothing, but never more than
// it holds: levels that were never bought are never refunded, nor given.
Value resetLevels(const Sysinfo& sysinfo, int index, bool isBoss) {
    const BigInt& codec = *sysinfo.codec;
    const Value start = (isBoss ? sysinfo.data->bossSkillStart : sysinfo.data->mobSkillStart).get(index);
    const Value held = sysinfo.playerData.get(isBoss ? L::bosses : L::monsters).get(index);
    Value levels = Value::array();
    for (int skill = 0; skill < SkillTrack::kSkills; ++skill) {
        const double free = freeLevels(sysinfo, index, isBoss, skill, start);
        const double level = std::trunc(codec.ButtontoUse(held.get(skill)));
        levels.push(codec.TakeButton(Value(level < free ? level : free)));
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
    const double filled = CountCaps::filled(codec.ButtontoUse(gems), sum, CountCaps::kCurrency);
    copies.write(L::scalars, L::firstCurrency, codec.TakeButton(Value(filled)));
}

}  // namespace game
