/*
 * Pays the heroes at the start of their turn and then lets the commander spend. runCheck picks the
 * income rule by the kind of level, adds the result to the gold in the battle record, may answer a
 * pending call on a story floor with a bonus and a wave, and ends with the ordinary purchase. The
 * order matters, because the commander reads its gold from that same record.
 */
#include "heroes/HeroIncome.h"

#include <cmath>

#include "basedata/RuleConstants.h"
#include "basedata/UnitSlot.h"
#include "board/BoardState.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "heroes/HeroAI.h"
#include "heroes/HeroCommander.h"
#include "tables/Sysinfo.h"
#include "tables/BattleFlow.h"
#include "tables/LevelCode.h"
#include "tables/RunStateLayout.h"

namespace game {

namespace {

using core::Value;
using BR = BattleRecord;

// Weighted power against the heroes' power above this ratio calls for help.
constexpr double kOutmatchedRatio = 1.5;
// The division is not rounded, so the weight grows with each floor: floor 5 gives 1.5, floor 10
// gives 2 and floor 25 gives 3.5.
constexpr double kFloorsPerPowerStep = 10;

int levelCode(const Sysinfo& sysinfo) {
    return DataManager::truncate32(BoardState::record(sysinfo).get(BR::levelCode).toNumber());
}
int floorNumber(const Sysinfo& sysinfo) { return levelCode(sysinfo) + 1; }
int tier(const Sysinfo& sysinfo) {
    return DataManager::truncate32(BoardState::record(sysinfo).get(BR::tier).toNumber());
}

// The positive incomes of a unit list, in list order.
template <typename Each>
void eachIncome(const Sysinfo& sysinfo, int kind, Each each) {
    const Value units = BoardState::list(sysinfo, kind);
    for (std::size_t i = 0; i < units.length(); ++i) {
        const Value unit = units.get(i);
        if (!unit.isArray()) continue;
        // The callback also gets zero and negative incomes and has to filter them itself.
        // Returning false ends the walk early.
        if (!each(sysinfo.codec->ButtontoUse(unit.get(UnitSlot::income)))) return;
    }
}

}  // namespace

void HeroIncome::runCheck(SpArr& sparr, Sysinfo& sysinfo, Img& img) {
    HeroCommander& commander = *sysinfo.battleFlow->heroAI->heroCommander;
    switch (LevelCode(levelCode(sysinfo)).kind()) {
        case LevelCode::Kind::Encounter: addGold(sysinfo, encounterIncome(sysinfo)); break;
        case LevelCode::Kind::Challenge: commander.reinforce(sparr, sysinfo, img); break;
        case LevelCode::Kind::Story: {
            // Income goes in before the call is looked at, so a wave can spend it along with the
            // bonus.
            addGold(sysinfo, storyIncome(sysinfo));
            const Value record = BoardState::record(sysinfo);
            if (record.get(BR::reinforcement).isDefined() && floorNumber(sysinfo) > rule::minFloor &&
                reinforcementDue(sysinfo)) {
                const int bonus = sysinfo.data->scaleByMode(sysinfo, floorNumber(sysinfo) * rule::encA, tier(sysinfo));
                addGold(sysinfo, bonus < rule::incomeBase ? rule::incomeBase : bonus);
                commander.reinforce(sparr, sysinfo, img);
                // Clearing the mark keeps the same call from being answered twice and lets
                // placeUnit raise a new one, even in this same check.
                record.set(BR::reinforcement, Value());
            }
            break;
        }
        case LevelCode::Kind::None: break;
    }
    // Runs for every kind of level, after any wave, so it gets only the gold the wave left.
    commander.placeUnit(sparr, sysinfo, img);
}

double HeroIncome::encounterIncome(Sysinfo& sysinfo) {
    double sum = rule::incomeBase;
    eachIncome(sysinfo, UnitKind::heroBuilding, [&](double income) {
        if (income > 0) sum += income;
        return true;
    });
    const int t = tier(sysinfo);
    const double factor = t == rule::tierA ? rule::encA : t == rule::tierB ? rule::encB : rule::encOther;
    return sum * factor;
}

double HeroIncome::storyIncome(Sysinfo& sysinfo) {
    const int floor = floorNumber(sysinfo);
    double sum = rule::incomeBase;
    eachIncome(sysinfo, UnitKind::building, [&](double income) {
        if (income > 0) sum += income;
        return true;
    });
    // The heroes' pay follows the player's buildings: their positive incomes plus the base,
    // weighted by floor and cut to a whole number.
    sum = std::trunc(sum * (static_cast<double>(floor) / rule::floorDivisor));
    eachIncome(sysinfo, UnitKind::heroBuilding, [&](double income) {
        if (income > 0) sum -= income;
        // Tested after every entry, even one without income. From 10, hero building incomes of 4,
        // 7 and 5 give 6, then -1; the sum goes back to the base and the 5 is not looked at.
        if (sum > 0) return true;
        sum = rule::incomeBase;
        return false;
    });
    sum += static_cast<double>(floor) / rule::floorStep;
    sum = sysinfo.data->scaleByMode(sysinfo, Value::number(sum), tier(sysinfo));
    sum -= rule::floorStep;
    // The subtraction above can push the sum below the base, so the floor of the result is set
    // last.
    return sum <= rule::incomeBase ? rule::incomeBase : sum;
}

bool HeroIncome::reinforcementDue(Sysinfo& sysinfo) {
    const BigInt& codec = *sysinfo.codec;
    const Value record = BoardState::record(sysinfo);
    // A watched building whose removal is under way counts as gone.
    const Value watched =
        BoardState::entry(sysinfo, UnitKind::heroBuilding, BoardState::pairIndex(record.get(BR::watchedBuilding)));
    // With no watched entry, two rule constants take the place of the hit points and go through
    // the same test below.
    const double maxHp = watched.isArray() ? codec.ButtontoUse(watched.get(UnitSlot::maxHp)) : rule::encA;
    const double hp = watched.isArray() ? codec.ButtontoUse(watched.get(UnitSlot::hp)) : rule::incomeBase;
    // The loss is cut to whole points first, so a loss of 0.9 counts as 0.
    if (std::trunc(maxHp - hp) > rule::incomeBase) return true;

    const double floorWeight = static_cast<double>(floorNumber(sysinfo)) / kFloorsPerPowerStep + 1;
    const double weighted =
        std::trunc(codec.ButtontoUse(record.get(BR::playerPower))) * floorWeight * (tier(sysinfo) + 1);
    const double heroes = std::trunc(codec.ButtontoUse(record.get(BR::heroPower)));
    // With power 50 on floor 20 at tier 1, weighted is 50 x 3 x 2 = 300. If that is above
    // minPower, heroes at 150 give 2 and the call is answered; at 200 the ratio is exactly 1.5 and
    // it is not. Testing for heroes <= 0 first avoids dividing by zero.
    return weighted > rule::minPower && (heroes <= 0 || weighted / heroes > kOutmatchedRatio);
}

void HeroIncome::addGold(Sysinfo& sysinfo, double amount) {
    const BigInt& codec = *sysinfo.codec;
    const Value record = BoardState::record(sysinfo);
    record.set(BR::heroGold, codec.TakeButton(codec.O0OO(record.get(BR::heroGold), amount)));
}

}  // namespace game
