#include "turns/SavedBattleGame.h"

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "basedata/RuleConstants.h"
#include "basedata/UnitSlot.h"
#include "board/BoardUnits.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "turns/RunStateBuilder.h"

namespace game::test {
namespace {

using S = UnitSlot;

// Floor 1 renewed over a board made for the heroes' turn, played in the built game as a
// person plays it: the end-turn button, the shop, the settings' home and the floor list.
class HeroesTurnScenarioTest : public SavedBattleGame {
protected:
    struct Look {
        std::string tex;
        bool visible = false;
    };

    Value encode(double n) const { return sysinfo.codec->TakeButton(n); }
    int whole(const Value& v) const { return static_cast<int>(std::trunc(sysinfo.codec->ButtontoUse(v))); }
    static int siteOf(const Value& unit) { return static_cast<int>(unit.get(UnitKey::site).toInteger()); }

    // The floor-1 battle with its boss alone on the player's side but for the core.
    Value floorOne() {
        Value saved = RunStateBuilder(sysinfo).build(0, 0, 0);
        template_ = sysinfo.data->deepCopy(saved.get(UnitKind::hero).get(0));
        saved.set(UnitKind::hero, Value::array());
        return saved;
    }
    static int bossIndex(const Value& saved) {
        const Value mobs = saved.get(UnitKind::mob);
        for (std::size_t i = 0; i < mobs.length(); ++i) {
            if (mobs.get(i).isArray()) return static_cast<int>(i);
        }
        return -1;
    }
    // An awake hero of one action point a turn, which strikes once and is done.
    Value fighter(int tile, int range, double attack) {
        Value hero = sysinfo.data->deepCopy(template_);
        hero.set(UnitKey::site, tile);
        hero.set(S::range, range);
        hero.set(S::attack, encode(attack));
        oneStrike(hero);
        return hero;
    }
    void oneStrike(const Value& unit) {
        for (int slot : {S::dormant, S::slayChance, S::bonusHitChance}) unit.set(slot, Value());
        unit.set(S::critChance, encode(0));
        unit.set(S::actionPoints, encode(0));
        unit.set(S::maxActionPoints, encode(1));
        unit.set(S::actionsPerTurn, encode(1));
    }
    std::set<int> sitesOf(const Value& saved, std::initializer_list<int> lists) const {
        std::set<int> sites;
        for (int list : lists) {
            const Value units = saved.get(list);
            for (std::size_t i = 0; i < units.length(); ++i) {
                if (units.get(i).isArray()) sites.insert(siteOf(units.get(i)));
            }
        }
        return sites;
    }
    // A free tile of open ground from which, at that range, the tile `target` is the one
    // unit of the player's in reach; the farthest such tile, so a shot from it flies longest.
    // Open ground that nothing stands on.
    bool isFree(const Value& saved, int tile) const {
        const std::set<int> taken = sitesOf(saved, {UnitKind::mob, UnitKind::hero, UnitKind::building, UnitKind::heroBuilding,
                                                    UnitKind::neutral});
        return !taken.contains(tile) && saved.get(RS::tiles).get(tile).toInteger() < Ground::rock;
    }
    int tileReaching(const Value& saved, int target, int range) {
        const std::set<int> players = sitesOf(saved, {UnitKind::mob, UnitKind::building});
        int best = -1;
        double farthest = -1;
        const int tiles = static_cast<int>(saved.get(RS::tiles).length());
        for (int tile = 0; tile < tiles; ++tile) {
            if (!isFree(saved, tile)) continue;
            std::vector<int> reached;
            for (int t : sysinfo.data->tilesInRange(sysinfo, tile, Value(range))) {
                if (players.contains(t) || t == target) reached.push_back(t);
            }
            if (reached != std::vector<int>{target}) continue;
            const double apart = std::hypot(tile % 17 - target % 17, tile / 17 - target / 17);
            if (apart > farthest) best = tile, farthest = apart;
        }
        return best;
    }

    // Each object of the final dump by its name.
    std::map<std::string, Look> looks() const {
        std::map<std::string, Look> found;
        std::istringstream lines(dumped);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string name, kind, word;
            words >> name >> kind;
            Look look;
            while (words >> word) {
                if (word.starts_with("tex=")) look.tex = word.substr(4);
                if (word.starts_with("visible=")) look.visible = word == "visible=1";
            }
            found[name] = look;
        }
        return found;
    }
    // Every pip row of every unit drawn against its record in `battle`; the rows that
    // differ, one line each.
    std::vector<std::string> rowsUnlikeTheirRecords(const Value& battle) const {
        const std::map<std::string, Look> shown = looks();
        std::vector<std::string> differ;
        const auto check = [&](const std::string& pip, bool visible, const char* tex) {
            const auto it = shown.find(pip);
            if (it == shown.end()) return differ.push_back(pip + " missing");
            if (it->second.visible != visible || (visible && it->second.tex != tex)) {
                differ.push_back(pip + " shows " + it->second.tex + (it->second.visible ? "" : " hidden"));
            }
        };
        for (int kind : {UnitKind::mob, UnitKind::hero, UnitKind::building, UnitKind::heroBuilding}) {
            const Value units = battle.get(kind);
            for (std::size_t i = 0; i < units.length(); ++i) {
                const Value unit = units.get(i);
                if (!unit.isArray()) continue;
                const std::string prefix = BoardUnits::kindName(kind);
                const auto pip = [&](const char* row, int n) {
                    return prefix + row + std::to_string(i) + "num" + std::to_string(n);
                };
                for (int n = 0; n < whole(unit.get(S::maxHp)); ++n) {
                    check(pip("hp", n), true, n < whole(unit.get(S::hp)) ? "icon017" : "icon016");
                }
                const int shield = whole(unit.get(S::shield));
                const int spare = whole(unit.get(S::spareMoves));
                for (int n = 0; n < 12; ++n) {
                    check(pip("block", n), n < shield + spare, n < shield ? "icon022" : "icon025");
                }
                if (!unit.get(S::maxActionPoints).isPresent()) continue;
                for (int n = 0; n < whole(unit.get(S::maxActionPoints)); ++n) {
                    check(pip("action", n), true, n < whole(unit.get(S::actionPoints)) ? "icon019" : "icon018");
                }
            }
        }
        return differ;
    }
    void play(const Value& saved, const std::string& then) {
        playWithSave(saved, then);
        dumped = playedOut.substr(0, playedOut.find("\n{"));
    }

    Value template_;
    std::string dumped;
};

// A shield of 2, struck from range 3 and then from range 1 in the same step: the
// closer blow lands first, yet the row ends as the record does, with no shield left.
TEST_F(HeroesTurnScenarioTest, TwoBlockedHitsInOneStepLeaveThePipsAsTheRecord) {
    Value saved = floorOne();
    const int boss = bossIndex(saved);
    ASSERT_GE(boss, 0);
    const Value bossRecord = saved.get(UnitKind::mob).get(boss);
    bossRecord.set(S::shield, encode(2));
    const int bossTile = siteOf(bossRecord);
    const int far = tileReaching(saved, bossTile, 3);
    ASSERT_GE(far, 0);
    saved.get(UnitKind::hero).push(fighter(far, 3, 1));
    const int near = tileReaching(saved, bossTile, 1);
    ASSERT_GE(near, 0);
    saved.get(UnitKind::hero).push(fighter(near, 1, 1));
    ASSERT_GT(std::hypot(far % 17 - bossTile % 17, far / 17 - bossTile / 17), 1.5) << "the first shot flies longer";

    play(saved, "tap uiend\nframes 200\ntap uiend\n");
    const Value after = stored.get(SavedBattle::kKey);
    ASSERT_TRUE(after.isArray()) << gameLog();
    const Value struck = after.get(UnitKind::mob).get(boss);
    EXPECT_EQ(whole(struck.get(S::shield)), 0) << "both hits were blocked";
    EXPECT_EQ(whole(struck.get(S::hp)), whole(bossRecord.get(S::hp)));
    const std::vector<std::string> differ = rowsUnlikeTheirRecords(after);
    EXPECT_TRUE(differ.empty()) << differ.size() << " rows, first " << differ.front();
}

// A hero's blow and then a hero building's finishing shot on the boss: while the hero's
// blow is shown the boss still stands; it is taken off after the shot.
TEST_F(HeroesTurnScenarioTest, TheBuildingsFinishingShotComesAfterTheHerosBlow) {
    Value saved = floorOne();
    const int boss = bossIndex(saved);
    ASSERT_GE(boss, 0);
    const Value stronghold = saved.get(UnitKind::heroBuilding).get(0);
    ASSERT_TRUE(stronghold.isArray());
    stronghold.set(S::range, 1);
    stronghold.set(S::attack, encode(9));
    oneStrike(stronghold);
    const Value bossRecord = saved.get(UnitKind::mob).get(boss);
    // The boss beside the stronghold, on the first open tile the stronghold reaches.
    int bossTile = -1;
    for (int t : sysinfo.data->tilesInRange(sysinfo, siteOf(stronghold), Value(1))) {
        if (bossTile < 0 && isFree(saved, t)) bossTile = t;
    }
    ASSERT_GE(bossTile, 0);
    bossRecord.set(UnitKey::site, bossTile);
    bossRecord.set(S::hp, encode(2));
    bossRecord.set(S::shield, encode(0));
    const int far = tileReaching(saved, bossTile, 3);
    ASSERT_GE(far, 0);
    saved.get(UnitKind::hero).push(fighter(far, 3, 1));
    const std::string bossView = "mobstage" + std::to_string(boss);

    // The hero strikes 0.53 s after the press and its shot lands some 0.3 s later; the
    // stronghold's step follows half a second after the hero's, so a second after the
    // press the boss still stands among the units.
    play(saved, "tap uiend\nframes 60\ndump Peoplestage\nframes 140\ntap uiend\n");
    const Value after = stored.get(SavedBattle::kKey);
    ASSERT_TRUE(after.isArray()) << gameLog();
    EXPECT_FALSE(after.get(UnitKind::mob).get(boss).isArray()) << "the shot finished the boss";
    const std::size_t finalDump = dumped.find("totgamestage container");
    ASSERT_NE(finalDump, std::string::npos);
    EXPECT_NE(dumped.substr(0, finalDump).find(" " + bossView + " "), std::string::npos)
        << "standing after the hero's blow";
    EXPECT_EQ(dumped.find(" " + bossView + " ", finalDump), std::string::npos) << "taken off after the shot";
    EXPECT_EQ(gameLog().find("error"), std::string::npos) << gameLog();
}

// A battle whose heroes walk eight steps a turn, left by the settings' home; floor 1
// started afresh gives the board back 93 frames after each press of the end-turn
// button, as a first battle does.
TEST_F(HeroesTurnScenarioTest, ANewBattleWaitsOnlyForItsOwnHeroes) {
    Value saved = RunStateBuilder(sysinfo).build(0, 0, 0);
    const Value walker = saved.get(UnitKind::hero).get(0);
    walker.set(S::dormant, Value());
    walker.set(S::attack, encode(0));
    walker.set(S::actionPoints, encode(0));
    walker.set(S::maxActionPoints, encode(8));
    walker.set(S::actionsPerTurn, encode(8));
    const auto turnIs = [](int turn) {
        return "expect store Umbrafoldsysinfo gamedata." + std::to_string(RS::record) + "." + std::to_string(BR::turn) + " " + std::to_string(turn) +
               "\n";
    };
    // A press that the board takes is saved with the turn it ends.
    const auto handedBackAt93 = [&](int turn) {
        return "frames 92\ntap uiend\n" + turnIs(turn) + "frames 1\ntap uiend\n" + turnIs(turn + 1);
    };
    const std::string script = "watchdog 3000\ntap uiend\nframes 92\ntap uiend\nframes 1\ntap uiend\n" + turnIs(1) +
                               "frames 300\n"
                               "tap uisetting\nframes 40\ntap home\nframes 40\ntap yesstageyes\nframes 90\n"
                               "expect view menustage visible 1\n"
                               "tap start\nframes 40\ntap floorbg0\nframes 40\ntap difficultybutton0\n"
                               "tap floorhero0\ntap fight\nframes 90\nexpect view totgamestage visible 1\n"
                               "tap uiend\n" + turnIs(1) + handedBackAt93(1) + handedBackAt93(2);
    playWithSave(saved, script);
    EXPECT_TRUE(battleShown()) << battleLine;
}

// The strike item tapped while the heroes move: the use button does nothing, the heroes
// keep their HP and the player the item.
TEST_F(HeroesTurnScenarioTest, AnItemTappedInTheHeroesTurnChangesAndWritesNothing) {
    const Value saved = RunStateBuilder(sysinfo).build(0, 0, 0);
    playWithSave(saved, "tap uiend\nframes 3\ntap uishop\nframes 40\nexpect view shopstage visible 1\n"
                        "tap shopthing2\ntap shopstageuse\nframes 10\ntap shopstageclose\nframes 150\n"
                        "tap uiend\n");
    const Value after = stored.get(SavedBattle::kKey);
    ASSERT_TRUE(after.isArray()) << gameLog();
    const Value heroes = saved.get(UnitKind::hero);
    for (std::size_t i = 0; i < heroes.length(); ++i) {
        if (!heroes.get(i).isArray()) continue;
        EXPECT_EQ(whole(after.get(UnitKind::hero).get(i).get(S::hp)), whole(heroes.get(i).get(S::hp))) << "hero " << i;
    }
    const Value items = stored.get("playdata").get(PlayerDataLayout::shop);
    EXPECT_EQ(whole(items.get(2)), rule::newItemCount) << "the item is still the player's";
}

}  // namespace
}  // namespace game::test
