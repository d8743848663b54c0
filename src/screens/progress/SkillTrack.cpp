/*
 * Resolves a unit and a skill number to the place of the level and to its maximum, prices and
 * step, so display, purchase and refund share one lookup. The level itself is not kept in the
 * track: it is read from the player data at each call, so a refund has to be summed before the
 * lower levels are written.
 */
#include "screens/progress/SkillTrack.h"

#include <algorithm>
#include <cmath>

#include "basedata/BaseDataBoss.h"
#include "basedata/BaseDataMob.h"
#include "basedata/RuleConstants.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "tables/Sysinfo.h"

namespace game {

using core::Value;
using L = PlayerDataLayout;

namespace {

// Skills count from 0, so monster 13 keeps skills 0 and 3 in its own entry.
bool inCompanion(int index, bool isBoss, int skill) {
    return !isBoss && index == SkillTrack::kPairedMonster && (skill == 1 || skill == 2);
}

}  // namespace

SkillTrack SkillTrack::of(const Sysinfo& sysinfo, int index, bool isBoss, int skill) {
    const DataManager& data = *sysinfo.data;
    SkillTrack track;
    track.position = skill;
    if (isBoss) {
        track.sub = L::bosses;
        track.entry = index;
        track.maximum = data.bossSkillMax.get(index).get(skill);
        track.costs = data.bossSkillCost.get(index).get(skill);
        // The step tables are indexed by skill first and unit second, the reverse of the maximum
        // and price tables.
        track.step = data.basedataboss->skillStep.get(skill).get(index);
        return track;
    }
    track.sub = L::monsters;
    track.entry = inCompanion(index, isBoss, skill) ? rule::companionEntry : index;
    track.maximum = data.mobSkillMax.get(track.entry).get(skill);
    track.costs = data.mobSkillCost.get(track.entry).get(skill);
    track.step = data.basedatamob->skillStep.get(skill).get(track.entry);
    return track;
}

Value SkillTrack::level(const Sysinfo& sysinfo) const {
    return sysinfo.playerData.get(sub).get(entry).get(position);
}

double SkillTrack::costBelow(const Sysinfo& sysinfo, double from) const {
    const BigInt& codec = *sysinfo.codec;
    const double stored = std::trunc(codec.ButtontoUse(level(sysinfo)));
    double sum = 0;
    const double known = static_cast<double>(costs.length());
    // The price at index l bought level l + 1: with 3 stored and `from` at 1, the sum is costs[1]
    // + costs[2]. A negative start counts as 0, and levels past the end of the price list add
    // nothing.
    for (double l = std::max(from, 0.0); l < stored && l < known; ++l) {
        sum = codec.O0OO(sum, std::trunc(codec.ButtontoUse(costs.get(static_cast<int>(l)))));
    }
    return sum;
}

bool SkillTrack::owned(const Sysinfo& sysinfo, int index, bool isBoss) {
    const Value list = sysinfo.playerData.get(isBoss ? L::bosses : L::monsters);
    if (!list.get(index).isArray()) return false;
    return isBoss || index != kPairedMonster || list.get(rule::companionEntry).isArray();
}

}  // namespace game
