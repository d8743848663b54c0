/*
 * Plays battles in the booted game by tapping its buttons and running its clock, then turns the
 * kept results into reports. play() starts a level, lets a GreedyPlayer fight it, settles the
 * result and spends the gems through the skill panel; csv() and markdown() only read the rows it
 * stored. A wait() follows each action that changes the screen, so that the next tap finds the new
 * one in place. Gems are read back from the player data each time, so earnings and sales are what
 * the game itself booked.
 */
#include "balance/CampaignGame.h"

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include <utility>

#include "basedata/UnitSlot.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "platform/display/Button.h"
#include "screens/campaign/CampaignScreens.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/ResultScreen.h"
#include "screens/progress/SkillTrack.h"
#include "screens/progress/SkillUpgradePanel.h"
#include "tables/Sysinfo.h"
#include "tables/BattleFlow.h"
#include "tables/LevelCode.h"
#include "ui/ImageFactory.h"

namespace game::test {

using core::Value;
using L = PlayerDataLayout;

namespace {

constexpr double kClockStep = 0.5;
constexpr double kScreenSlide = 1;
constexpr int kBosses = 6;
constexpr const char* kResultLayer = ResultScreen::kLayer;
constexpr const char* kPrizeBox = "winbox";

// Codes count from 0 and names from 1. markdown() sorts levels by the "floor " prefix and cuts off
// its six characters, so the two must change together.
std::string levelName(int levelCode) {
    const LevelCode code(levelCode);
    switch (code.kind()) {
        case LevelCode::Kind::Encounter: return "encounter " + std::to_string(code.index() + 1);
        case LevelCode::Kind::Challenge: return "challenge " + std::to_string(code.index() + 1);
        default: return "floor " + std::to_string(code.index() + 1);
    }
}

}  // namespace

void CampaignGame::SetUp() {
    RunningGame::SetUp();
    boot();
}

void CampaignGame::wait(double seconds) {
    // Runs whole steps, so a wait is rounded up: wait(1) gives two frames of 0.5, and wait(0.6)
    // gives two as well.
    for (double waited = 0; waited < seconds; waited += kClockStep) host().app().frame(kClockStep);
}

double CampaignGame::gems() {
    // The stored amount is in the codec's form, and ButtontoUse() gives the plain number.
    return sysinfo().codec->ButtontoUse(sysinfo().playerData.get(L::scalars).get(L::firstCurrency));
}

int CampaignGame::storyStars(int floor) {
    return static_cast<int>(sysinfo().playerData.get(L::storyStates).get(floor).toInteger());
}

CampaignRow CampaignGame::play(int levelCode, int tier, Play how) {
    CampaignRow row;
    row.level = levelName(levelCode);
    row.tier = tier;
    row.attempt = how.attempt;
    const double before = gems();
    sysinfo().menuFlow->campaign->startBattle(sparr(), sysinfo(), img(), levelCode, tier, 0);
    wait(kScreenSlide);
    // EXPECT and not ASSERT, because a gtest ASSERT cannot be used in a function that returns a
    // value; the run goes on after a failure.
    EXPECT_TRUE(sparr().at("totgamestage").isShowing()) << row.level << " tier " << tier << " did not start";
    GreedyPlayer player(img(), sysinfo(), sparr(), [this](double seconds) { wait(seconds); });
    row.outcome = player.play(kTurnLimit);
    // A battle that is not over after kTurnLimit turns is left from outside, and its row keeps
    // `over` false.
    if (row.outcome.over) {
        settleResult();
    } else {
        sysinfo().images->leaveBattle(sparr(), img(), sysinfo());
        wait(kScreenSlide);
    }
    // Taken before the spending, so purchases do not lower the earnings. With 100 gems before, 140
    // after the battle and 90 spent, the row shows 40 earned and 50 held.
    row.gemsEarned = gems() - before;
    if (how.spend) spendGems();
    row.gemsHeld = gems();
    if (how.keep) rows.push_back(row);
    return row;
}

void CampaignGame::settleResult() {
    wait(kScreenSlide);
    // The prize box is tapped after a win only; the result screen is closed either way.
    if (sysinfo().battleFlow->resultScreen->lastWon) {
        tap(kPrizeBox);
        wait(kScreenSlide);
    }
    tap(std::string(kResultLayer) + "close");
    wait(kScreenSlide);
}

void CampaignGame::spendGems() {
    Purchase next;
    // Each round searches afresh, as a purchase changes the gems, the level and the next price. A
    // failed sale ends the loop too; otherwise the same choice would come up again without end.
    while (cheapestPurchase(next) && buy(next)) {
    }
}

// Looks through the owned bosses, then the mobs in `mobOrder`, and leaves the choice in `best`.
// Returns false, with `best` untouched, when nothing can be afforded.
bool CampaignGame::cheapestPurchase(Purchase& best) {
    const BigInt& codec = *sysinfo().codec;
    const double held = gems();
    bool found = false;
    const auto consider = [&](int unit, bool isBoss) {
        if (!SkillTrack::owned(sysinfo(), unit, isBoss)) return;
        for (int skill = 0; skill < SkillTrack::kSkills; ++skill) {
            const SkillTrack track = SkillTrack::of(sysinfo(), unit, isBoss, skill);
            const double level = std::trunc(codec.ButtontoUse(track.level(sysinfo())));
            if (level >= std::trunc(codec.ButtontoUse(track.maximum))) continue;
            // The current level is the index of the next price: a track at level 2 costs costs[2]
            // to reach level 3. Tracks at their maximum were skipped above, so no price is read
            // for them.
            const double price = codec.ButtontoUse(track.costs.get(static_cast<int>(level)));
            if (price > held) continue;
            const Purchase option{unit, isBoss, skill, price, raisesAttackOrHp(unit, isBoss, skill)};
            // The attack or HP group wins at any price: such a level at 300 gems beats another at
            // 50. Within a group only a strictly lower price wins, so on a tie the first one found
            // stays.
            const bool better = option.raisesAttackOrHp != best.raisesAttackOrHp
                                    ? option.raisesAttackOrHp
                                    : option.price < best.price;
            // `best` may still hold the purchase of the previous round, so the first option always
            // replaces it, whatever the comparison says.
            if (!found || better) {
                best = option;
                found = true;
            }
        }
    };
    for (int boss = 0; boss < kBosses; ++boss) consider(boss, true);
    const Value order = sysinfo().data->mobOrder;
    for (std::size_t i = 0; i < order.length(); ++i) consider(static_cast<int>(order.get(i).toInteger()), false);
    return found;
}

bool CampaignGame::buy(const Purchase& purchase) {
    SkillUpgradePanel& panel = *sysinfo().menuFlow->skillUpgradePanel;
    panel.open(sparr(), sysinfo(), img(), purchase.unit, purchase.isBoss);
    wait(kScreenSlide);
    const double before = gems();
    tap("upskill" + std::to_string(purchase.skill));
    // The sale is judged by the gems going down, not by what the panel shows. The panel is closed
    // in both cases, so the next one opens from the same place.
    const bool sold = gems() < before;
    EXPECT_TRUE(sold) << "the skill panel sold no level";
    tap(std::string(SkillUpgradePanel::kLayer) + "close");
    wait(kScreenSlide);
    return sold;
}

// Raises the track by one level in the player data, derives all unit values again and compares
// attack and maximum HP with those before. The answer is remembered per track, so the level at
// which it was first tried decides for the rest of the run.
bool CampaignGame::raisesAttackOrHp(int unit, bool isBoss, int skill) {
    const auto key = std::tuple{unit, isBoss, skill};
    if (const auto known = trackEffects_.find(key); known != trackEffects_.end()) return known->second;
    DataManager& data = *sysinfo().data;
    const BigInt& codec = *sysinfo().codec;
    const auto strength = [&] {
        // The record is looked up on each call, so the second reading sees what deriveAll()
        // produced.
        const Value record = (isBoss ? data.bosses : data.mobs).get(unit);
        return std::pair{codec.ButtontoUse(record.get(UnitSlot::attack)), codec.ButtontoUse(record.get(UnitSlot::maxHp))};
    };
    const SkillTrack track = SkillTrack::of(sysinfo(), unit, isBoss, skill);
    const Value levels = sysinfo().playerData.get(track.sub).get(track.entry);
    const Value kept = levels.get(track.position);
    const auto [attackBefore, hpBefore] = strength();
    levels.set(track.position, codec.TakeButton(Value(std::trunc(codec.ButtontoUse(kept)) + 1)));
    data.deriveAll(sysinfo());
    const auto [attackAfter, hpAfter] = strength();
    // The original stored value goes back before the second deriveAll(), which returns the unit
    // tables to the real level. Without both lines the trial would count as a free upgrade.
    levels.set(track.position, kept);
    data.deriveAll(sysinfo());
    const bool raises = attackAfter > attackBefore || hpAfter > hpBefore;
    trackEffects_[key] = raises;
    return raises;
}

std::string CampaignGame::csv() const {
    std::ostringstream out;
    out << "level,tier,attempt,won,turns,units_lost,gems_earned,gems_held\n";
    // The fields follow the order of the header line. Nothing is quoted, which works because the
    // names from levelName() contain no commas.
    for (const CampaignRow& row : rows) {
        out << row.level << ',' << row.tier << ',' << row.attempt << ',' << (row.outcome.won ? 1 : 0) << ','
            << row.outcome.turns << ',' << row.outcome.unitsLost << ',' << row.gemsEarned << ',' << row.gemsHeld
            << '\n';
    }
    return out.str();
}

// Every level in `rows` needs a tier 0 row, because last.at() below throws std::out_of_range
// without one.
std::string CampaignGame::markdown() const {
    // The last row of each level and tier: the attempt that counted.
    std::map<std::pair<std::string, int>, const CampaignRow*> last;
    std::vector<std::string> levels;
    for (const CampaignRow& row : rows) {
        // A level is listed when first seen, so the tables follow the order of play and a floor
        // tried three times appears once.
        if (!last.contains({row.level, 0}) && !last.contains({row.level, row.tier})) levels.push_back(row.level);
        // Later rows overwrite earlier ones: a floor lost twice and then won counts as won. The
        // pointers stay valid because `rows` does not change during this call.
        last[{row.level, row.tier}] = &row;
    }
    const auto tierCell = [&](const std::string& level, int tier) -> std::string {
        const auto found = last.find({level, tier});
        // A dash marks a tier with no kept battle, as distinct from one that was lost.
        if (found == last.end()) return "-";
        const BattleOutcome& o = found->second->outcome;
        return std::string(o.won ? "won" : "lost") + " in " + std::to_string(o.turns) + ", " +
               std::to_string(o.unitsLost) + " lost";
    };
    std::ostringstream floors;
    floors << "| Floor | Attempts | Turns | Units lost | Gems earned | Gems held | Tier 1 | Tier 2 |\n";
    floors << "|---|---|---|---|---|---|---|---|\n";
    std::string firstUnpassed = "none";
    std::ostringstream others;
    others << "| Level | Result | Turns | Units lost | Gems earned |\n";
    others << "|---|---|---|---|---|\n";
    for (const std::string& level : levels) {
        const CampaignRow& row = *last.at({level, 0});
        if (level.rfind("floor ", 0) == 0) {
            // Only the first lost floor in order of play is kept; "none" remains when each floor's
            // last tier 0 battle was won.
            if (!row.outcome.won && firstUnpassed == "none") firstUnpassed = level;
            floors << "| " << level.substr(6) << " | " << row.attempt << " | " << row.outcome.turns << " | "
                   << row.outcome.unitsLost << " | " << row.gemsEarned << " | " << row.gemsHeld << " | "
                   << tierCell(level, 1) << " | " << tierCell(level, 2) << " |\n";
        } else {
            others << "| " << level << " | " << (row.outcome.won ? "won" : "ended") << " | " << row.outcome.turns
                   << " | " << row.outcome.unitsLost << " | " << row.gemsEarned << " |\n";
        }
    }
    return "The first story floor the player cannot pass on tier 0: " + firstUnpassed + ".\n\n" + floors.str() + "\n" +
           others.str();
}

}  // namespace game::test
