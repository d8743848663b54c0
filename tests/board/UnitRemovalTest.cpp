/*
 * Follows units off the board through both phases of a removal. The first phase runs inside
 * removeUnit and changes the run state, the site maps and the power totals; the second waits for
 * the delay, then frees the entry, takes the views away, places a grave, ruin or successor and
 * tests for the end of the battle. The tests therefore assert once right after remove() and again
 * after advancing frames. The later ones cover the reward for killed heroes and its save, with
 * file systems that can hold a write or keep the disk as it was at each step.
 */
#include "board/UnitRemoval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "data/PlayerDataLayout.h"
#include "screens/progress/ResultScreen.h"
#include "platform/store/StoreRegistry.h"
#include "support/BattleBoard.h"
#include "support/GatedFileSystem.h"
#include "support/KillPoints.h"

namespace game::test {
namespace {

// A story floor as a battle start builds it, with the core (tile 100), the boss (tile
// 38), a hero (tile 60) and two hero buildings (tiles 300 and 301, the second the
// stronghold the battle watches), and on it a second building (tile 101) and a monster
// (tile 37), placed and past their drop-in.
class UnitRemovalTest : public BattleBoard {
protected:
    using S = UnitSlot;
    using L = PlayerDataLayout;

    UnitRemovalTest() : BattleBoard({.coreTile = 100, .bossTile = 38, .pastTheQueue = 0.5}) {}
    void SetUp() override {
        BattleBoard::SetUp();
        begin(0);
    }
    // A new battle on the level, its units as above.
    void begin(int code) {
        // The layout's order fixes the indices: 300 comes before 301, so the hero building on 301
        // gets index 1, which the constant stronghold relies on.
        level(code, 0, {{60, "x0"}, {300, "d10"}, {301, "f"}});
        second = placed(UnitKind::building, 101,
                        record("build002", {{S::hp, 10}, {S::maxHp, 10}, {S::defence, 2}, {S::attack, 2},
                                            {S::range, 2}, {S::actionPoints, 1}, {S::maxActionPoints, 1}}));
        monster = placed(UnitKind::mob, 37,
                         record("mob001", {{S::hp, 5}, {S::maxHp, 8}, {S::attack, 3}, {S::range, 1},
                                           {S::canMove, true}, {S::worth, 4}}));
        // The level puts the boss on the board itself, so its index is looked up by tile and not
        // returned by placed().
        boss = board().mobSites.at(38);
        frames(30);  // past the drop-in
        // Comes after the frames, so that played() and silent() count only what a test causes and
        // not the sounds of the start.
        sound->clearCalls();
    }
    // The delay is in seconds, and a frame is a sixtieth: the default 0.25 is 15 frames, so tests
    // advance 16 to see the second phase done. Note that removeUnit takes the delay before the
    // kind.
    void remove(int kind, int index, double count = 0.25, bool replaced = false, bool forced = false) {
        board().removeUnit(sparr, sysinfo, img, index, count, kind, replaced, forced);
    }
    // The battle saved on a disk of the test's own, as the turn's start leaves it, with
    // the next hero's fall paying the reward.
    platform::Store& saveOn(const std::shared_ptr<platform::FileSystem>& files) {
        // A countdown of 1 reaches 0 with the next kill, and a gate of 0 lets it pay at once. The
        // kill count is made absent so that a save from before the kill can be told from one after
        // it.
        battleRecord().set(BR::rewardCountdown, encode(1));
        battleRecord().set(BR::rewardGate, encode(0));
        battleRecord().set(BR::heroesKilled, core::Value());
        disk = std::make_unique<platform::StoreRegistry>(diskFolder.string(), [](const std::string&) {}, files);
        platform::Store& own = disk->open(kMain);
        // Deep copies keep the store's data apart from the running battle, so that later changes
        // in play reach this store only when the game saves.
        own.data().set("playdata", store().data().get("playdata").deepCopy());
        own.data().set("gamedata", sysinfo.runState.deepCopy());
        // The starting state must be on the disk before the kill, since the tests compare against
        // it.
        EXPECT_TRUE(own.flush());
        // From here the game saves into this store. It belongs to the registry in the member disk,
        // which must stay alive as long as the battle may save.
        sysinfo.system->store = &own;
        return own;
    }
    // Opens a fresh registry on each call, so it reads what the files hold and not what the test's
    // own store has in memory. It also bypasses the injected file system, so a held write does not
    // block it.
    core::Value onDisk() const { return platform::StoreRegistry(diskFolder.string(), [](const std::string&) {}).open(kMain).data(); }
    double gemsIn(const core::Value& saved) const { return secondCurrency(saved.get("playdata")); }
    static core::Value heroesKilledIn(const core::Value& saved) {
        return saved.get("gamedata").get(RS::record).get(BR::heroesKilled);
    }

    static constexpr const char* kMain = "Umbrafoldsysinfo";
    const std::filesystem::path diskFolder = folder / "disk";
    std::unique_ptr<platform::StoreRegistry> disk;

    bool settled() const { return sysinfo.battleFlow->battleOver; }
    // Tells who won the last result, so it means something only once settled() is true.
    bool won() const { return sysinfo.battleFlow->resultScreen->lastWon; }
    // How often the sound has played since the battle began.
    int played(const std::string& path) const {
        const auto& calls = sound->calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& call) { return call.path == path; }));
    }
    bool silent() const { return sound->calls().empty(); }
    static std::string key(const std::string& part, int index) { return part + std::to_string(index); }
    // The containers stay listed in sparr after leaving the stage, so the lookup still works then;
    // a null parent is the sign that a view was taken off.
    const platform::DisplayObject* parentOf(const std::string& key) const { return sparr.get(key)->parent(); }
    const platform::DisplayObject* people() const { return &sparr.at("Peoplestage"); }
    double secondCurrency(const core::Value& playerData) const {
        return decode(playerData.get(L::scalars).get(L::secondCurrency));
    }
    double power(int entry) const { return decode(battleRecord().get(entry)); }

    static constexpr int hero = 0, stronghold = 1;  // the hero and the watched hero building, as the layout lists them
    int second = -1;                                // the player's second building
    int monster = -1;
    int boss = -1;
};

// At once the entry is -1 and no map shows it, while its views stay; after the delay
// the entry is free and the views are gone.
TEST_F(UnitRemovalTest, AMonsterLeavesInTwoPhases) {
    // Removes the entry to check that the first loss is added to 0: the monster's worth of 4
    // becomes the whole sum.
    battleRecord().set(BR::lostPower, core::Value());
    const double before = power(BR::playerPower);
    remove(UnitKind::mob, monster, 0.5);
    EXPECT_EQ(unitAt(UnitKind::mob, monster), core::Value(-1));
    EXPECT_FALSE(board().mobSites.contains(37));
    EXPECT_TRUE(board().mobSites.contains(38));
    EXPECT_EQ(parentOf(key("mobstage", monster)), people());
    EXPECT_EQ(power(BR::playerPower), before - 4);
    EXPECT_EQ(power(BR::lostPower), 4) << "an absent loss counts as 0";
    EXPECT_EQ(board().firstFreeIndex(sysinfo, UnitKind::mob), monster + 1) << "an entry under removal is not handed out";
    // 0.5 s is 30 frames: after 29 the entry is still -1, and two more frames carry it past the
    // end of the delay.
    frames(29);
    EXPECT_EQ(unitAt(UnitKind::mob, monster), core::Value(-1));
    frames(2);
    EXPECT_TRUE(unitAt(UnitKind::mob, monster).isUndefined());
    EXPECT_EQ(parentOf(key("mobstage", monster)), nullptr);
    EXPECT_EQ(parentOf(key("mobinfostage", monster)), nullptr);
    EXPECT_EQ(sparr.get(key("mobstage", monster))->numChildren(), 0) << "emptied as well as taken off";
    // Undefined marks a free entry and -1 a reserved one. Handing out a -1 early would let the
    // deferred step wipe a new unit under the same index.
    EXPECT_EQ(board().firstFreeIndex(sysinfo, UnitKind::mob), monster);
    EXPECT_TRUE(silent());
}

TEST_F(UnitRemovalTest, ADelayOfZeroWaitsForTheNextAdvance) {
    // Even without a delay the second phase does not run inside the call, so a caller can still
    // use the unit's views until the next frame.
    remove(UnitKind::mob, monster, 0);
    EXPECT_EQ(parentOf(key("mobstage", monster)), people());
    frames(1);
    EXPECT_EQ(parentOf(key("mobstage", monster)), nullptr);
}

TEST_F(UnitRemovalTest, TheBossLeavesAGraveOnStoryFloorsOnly) {
    // Both preconditions come from the game's data; if the boss had no grave building, the checks
    // below would test nothing.
    ASSERT_TRUE(unitAt(UnitKind::mob, boss).get(S::graveBuilding).isPresent()) << "the game's boss leaves a grave";
    ASSERT_FALSE(unitAt(UnitKind::mob, monster).get(S::graveBuilding).isPresent());
    remove(UnitKind::mob, boss);
    ASSERT_TRUE(unitAt(UnitKind::grave, 0).isArray());
    // The grave takes over the boss's tile, so 38 passes from one site map to another.
    EXPECT_EQ(unitAt(UnitKind::grave, 0).get(UnitKey::site), core::Value(38));
    EXPECT_EQ(unitAt(UnitKind::grave, 0).get(S::texture), core::Value("build016"));
    EXPECT_TRUE(board().deadHeroSites.contains(38));
    EXPECT_FALSE(sparr.has("deadherostage0")) << "placed only when the blow lands";
    frames(16);
    EXPECT_TRUE(sparr.has("deadherostage0"));

    // On a challenge level: no grave, and the free-monster counter only drops for
    // monsters that leave none, never below its floor.
    for (const auto& [bossFalls, before, after] : {std::tuple{true, 3, 3}, std::tuple{false, 3, 2}, std::tuple{false, 0, 0}}) {
        begin(2001);
        battleRecord().set(BR::freeMonsters, encode(before));
        // With a counter of 3, the boss leaves it at 3 and the plain monster brings it to 2; at 0
        // the plain monster leaves it at 0.
        remove(UnitKind::mob, bossFalls ? boss : monster);
        EXPECT_TRUE(unitAt(UnitKind::grave, 0).isUndefined());
        EXPECT_EQ(decode(battleRecord().get(BR::freeMonsters)), after) << bossFalls << " " << before;
    }
}

TEST_F(UnitRemovalTest, AFallenBuildingLeavesARuinAndTheBattleGoesOn) {
    remove(UnitKind::building, second);
    ASSERT_TRUE(unitAt(UnitKind::neutral, 0).isArray());
    EXPECT_EQ(unitAt(UnitKind::neutral, 0).get(UnitKey::site), core::Value(101));
    // The tile loses its owner: its ground becomes one of the five neutral ones, neutral to
    // neutral + 4, and the picture must match the number that was chosen.
    const int ground = sysinfo.runState.get(RS::tiles).get(101).toNumber();
    EXPECT_GE(ground, Ground::neutral);
    EXPECT_LE(ground, Ground::neutral + 4);
    EXPECT_EQ(textureOf("land101"), "map" + std::to_string(ground)) << "repainted at once";
    EXPECT_TRUE(board().neutralSites.contains(101));
    // The ruin is in the run state at once, but its picture waits until the building's own views
    // are gone.
    EXPECT_FALSE(sparr.has("neutralbuildingstage0"));
    frames(16);
    EXPECT_TRUE(sparr.has("neutralbuildingstage0"));
    EXPECT_FALSE(settled());
    EXPECT_EQ(played("res/sound/atk9.mp3"), 1);
}

TEST_F(UnitRemovalTest, BuildingsOfTheTwoKindsThatLeaveNoRuin) {
    for (const char* texture : {"build001", "build019"}) {
        begin(0);
        // Only the texture changes on an otherwise ordinary building, so the name alone decides
        // that there is no ruin and that the ground stays as it was. The sound of the fall still
        // plays.
        unitAt(UnitKind::building, second).set(S::texture, texture);
        const core::Value ground = sysinfo.runState.get(RS::tiles).get(101);
        remove(UnitKind::building, second);
        EXPECT_TRUE(unitAt(UnitKind::neutral, 0).isUndefined()) << texture;
        EXPECT_EQ(sysinfo.runState.get(RS::tiles).get(101), ground) << texture;
        frames(16);
        EXPECT_EQ(played("res/sound/atk9.mp3"), 1) << texture;
    }
}

TEST_F(UnitRemovalTest, TheCoreFallsAndTheBattleIsLost) {
    remove(UnitKind::building, coreIndex());
    EXPECT_TRUE(unitAt(UnitKind::neutral, 0).isUndefined()) << "the core leaves no ruin";
    // The end test belongs to the second phase, so the battle is still running right after the
    // call.
    EXPECT_FALSE(settled());
    frames(16);
    EXPECT_TRUE(settled());
    EXPECT_FALSE(won());
    // The fall that loses the battle does not play the sound that other fallen buildings make.
    EXPECT_TRUE(silent());
}

TEST_F(UnitRemovalTest, TheLastHeroBuildingFallsAndTheBattleIsWon) {
    ASSERT_EQ(battleRecord().get(BR::watchedBuilding), core::Value::array({true, stronghold}));
    remove(UnitKind::heroBuilding, stronghold);
    frames(16);
    EXPECT_FALSE(settled());
    // Losing the watched building clears the pair to {false, -1} but does not end the battle,
    // since hero building 0 still stands.
    EXPECT_EQ(battleRecord().get(BR::watchedBuilding), core::Value::array({false, -1})) << "the watched building fell";
    EXPECT_TRUE(sparr.has("neutralbuildingstage0"));
    remove(UnitKind::heroBuilding, 0);
    EXPECT_TRUE(unitAt(UnitKind::neutral, 1).isArray()) << "its ruin is in the run state";
    frames(16);
    EXPECT_TRUE(settled());
    EXPECT_TRUE(won());
    EXPECT_FALSE(sparr.has("neutralbuildingstage1")) << "but not placed";
    // Two buildings fell but the sound played once, for the first: the fall that wins the battle
    // skips both the sound and the placing of its ruin.
    EXPECT_EQ(played("res/sound/atk9.mp3"), 1);
}

// Two falls within one delay: the battle is settled by the first, once.
TEST_F(UnitRemovalTest, ABattleIsSettledOnce) {
    remove(UnitKind::heroBuilding, 0, 0.2);
    remove(UnitKind::heroBuilding, stronghold, 0.2);
    remove(UnitKind::building, coreIndex(), 0.3);
    // The delays of 0.2 s end after 12 frames and the core's 0.3 s after 18, so frame 13 lies
    // between victory and defeat, and the next 10 frames run the core's step as well.
    frames(13);
    EXPECT_TRUE(settled());
    EXPECT_TRUE(won());
    frames(10);
    EXPECT_TRUE(won()) << "a defeat after the victory changes nothing";
}

TEST_F(UnitRemovalTest, AReplacedBuildingMakesWayForItsSuccessor) {
    // The successor is appended, so its index is the list's length before the removal.
    const int next = static_cast<int>(sysinfo.runState.get(UnitKind::building).length());
    unitAt(UnitKind::building, coreIndex()).set(S::successor, 2);
    remove(UnitKind::building, coreIndex(), 0, true);
    // The successor's record and its site exist before any frame has passed, so tile 100 is never
    // left without a building in the state. Only its picture waits for the deferred step.
    ASSERT_TRUE(unitAt(UnitKind::building, next).isArray());
    EXPECT_EQ(unitAt(UnitKind::building, next).get(UnitKey::site), core::Value(100));
    EXPECT_EQ(unitAt(UnitKind::building, next).get(S::texture), core::Value("build002"));
    EXPECT_EQ(board().buildingSites.at(100), next);
    frames(1);
    EXPECT_TRUE(sparr.has(key("buildingstage", next)));
    EXPECT_FALSE(settled()) << "no end test for a replacement, even of the core";
    EXPECT_TRUE(unitAt(UnitKind::neutral, 0).isUndefined());
    // Both -1 and an absent slot mean no successor. Each round begins a new battle, so the index
    // next is unused again.
    for (const core::Value& none : {core::Value(-1), core::Value()}) {
        begin(0);
        unitAt(UnitKind::building, second).set(S::successor, none);
        remove(UnitKind::building, second, 0, true);
        EXPECT_TRUE(unitAt(UnitKind::building, next).isUndefined());
    }
}

TEST_F(UnitRemovalTest, TheHooksMayKeepAUnitUnlessTheRemovalIsForced) {
    hooks->allow = false;
    const double worth = slot(UnitKind::hero, hero, S::worth);
    ASSERT_GT(worth, 0);
    // The refused removal must change nothing: the record stays and the heroes' power still holds
    // the full worth. The hook is also given the delay, here 0.4.
    remove(UnitKind::hero, hero, 0.4);
    ASSERT_EQ(hooks->calls, std::vector<std::string>{"allowRemoval 0 60 1"});
    EXPECT_EQ(hooks->delays, std::vector<double>{0.4});
    EXPECT_TRUE(unitAt(UnitKind::hero, hero).isArray());
    EXPECT_EQ(power(BR::heroPower), worth);
    remove(UnitKind::building, second);
    // Forced, the same hero goes although the hook still refuses; the count of calls shows that it
    // was not even asked.
    remove(UnitKind::hero, hero, 0, false, true);
    EXPECT_EQ(hooks->calls.size(), 1u) << "buildings and forced removals are not asked";
    EXPECT_EQ(unitAt(UnitKind::hero, hero), core::Value(-1));
}

// Only records are removed: the error is reported before anything is written.
TEST_F(UnitRemovalTest, AnEntryThatIsNoUnitIsReportedAndLeftAlone) {
    remove(UnitKind::mob, monster);
    // Taken after the valid removal, so it already holds the -1; the two invalid calls that follow
    // must leave the state equal to it.
    const core::Value before = sysinfo.data->deepCopy(sysinfo.runState);
    remove(UnitKind::mob, monster);  // -1: already under way
    remove(UnitKind::mob, 7);        // past the end
    EXPECT_EQ(sysinfo.runState, before);
    EXPECT_NE(errorLog().find(key("mob", monster)), std::string::npos);
    EXPECT_NE(errorLog().find("mob7"), std::string::npos);
    // Lets the one valid removal finish. The boss still being on the stage shows that the rejected
    // calls queued nothing that hit another unit.
    frames(20);
    EXPECT_EQ(parentOf(key("mobstage", monster)), nullptr);
    EXPECT_EQ(parentOf(key("mobstage", boss)), people()) << "one deferred step ran, no more";
}

TEST_F(UnitRemovalTest, ARemovalOfABattleThatIsGoneDoesNothingLater) {
    remove(UnitKind::mob, monster, 0.2);
    // Raising the generation is how a pending step learns that its battle is over. Without that
    // test it would free the newcomer's entry and empty the container under the same index.
    ++sysinfo.battleFlow->battleGeneration;
    core::Value newcomer = record("mob001", {{S::hp, 5}, {S::maxHp, 8}});
    newcomer.set(UnitKey::site, 50);
    sysinfo.runState.get(UnitKind::mob).set(monster, newcomer);  // the new battle's unit under the same index
    frames(20);
    EXPECT_TRUE(unitAt(UnitKind::mob, monster).isArray());
    EXPECT_EQ(parentOf(key("mobstage", monster)), people());
}

// The hero's fall pays every so many kills; the battle is saved after the books,
// without the killed hero and without entries under removal.
TEST_F(UnitRemovalTest, AKillRewardPaysAndSavesTheBattleAsItStands) {
    battleRecord().set(BR::rewardCountdown, encode(1));
    battleRecord().set(BR::rewardGate, encode(0));
    battleRecord().set(BR::heroesKilled, core::Value());
    // Builds the shop's readout, which the flying coin updates at the end of this test.
    sysinfo.numbers->makeNumber(sparr, sysinfo, img, "shopstagezunum", "uistage");
    const double worth = slot(UnitKind::hero, hero, S::worth);
    const double before = secondCurrency(sysinfo.playerData);
    // The delay of 1 s keeps this entry at -1 while the hero's reward is saved, so the save has an
    // entry under removal to deal with.
    remove(UnitKind::mob, monster, 1);  // a monster still on its way out
    remove(UnitKind::hero, hero);
    EXPECT_EQ(secondCurrency(sysinfo.playerData), before + 1);
    EXPECT_EQ(secondCurrency(store().data().get("playdata")), before + 1);
    const double countdown = decode(battleRecord().get(BR::rewardCountdown));
    // Once paid, the countdown starts again from a value between 8 and 12, so the test checks the
    // range and not one number.
    EXPECT_GE(countdown, 8);
    EXPECT_LE(countdown, 12);
    EXPECT_EQ(battleRecord().get(BR::heroesKilled), core::Value(1)) << "an absent kill count counts as 0";
    EXPECT_EQ(power(BR::killedPower), worth);
    EXPECT_EQ(power(BR::heroPower), 0);

    const core::Value saved = store().data().get("gamedata");
    ASSERT_TRUE(saved.isArray());
    EXPECT_TRUE(saved.get(UnitKind::hero).get(hero).isUndefined()) << "the killed hero is not saved alive";
    // The step that would free a -1 lives only in the running battle. Loaded from a save, such an
    // entry would stay reserved, so it is written as free.
    EXPECT_TRUE(saved.get(UnitKind::mob).get(monster).isUndefined()) << "-1 is saved as a hole";
    EXPECT_TRUE(saved.get(UnitKind::mob).get(boss).isArray());
    EXPECT_EQ(saved.get(RS::record).get(BR::heroesKilled), core::Value(1));
    EXPECT_EQ(unitAt(UnitKind::mob, monster), core::Value(-1)) << "the running battle keeps its -1";
    // The popups on the field and the coin flying to the top bar.
    EXPECT_GT(sparr.at("effectstage").numChildren(), 0);
    // Counted while the coin is still in flight; after 61 frames, just over a second, exactly that
    // one child must be gone from the stage.
    const int flying = sparr.at("uistage").numChildren();
    frames(61);
    EXPECT_EQ(sparr.at("uistage").numChildren(), flying - 1);
    EXPECT_EQ(played("res/sound/get.mp3"), 1);
    std::string expected;
    // Spells the balance as the readout's glyph names, one for each digit: 12 becomes "num1w
    // num2w".
    for (char digit : std::to_string(static_cast<int>(before + 1))) {
        expected += (expected.empty() ? "num" : " num") + std::string(1, digit) + "w";
    }
    EXPECT_EQ(shown("shopstagezunum"), expected) << "the shop's readout shows the new balance when the coin arrives";
}

// Kills come often: the reward's save is written behind the battle, which goes on while
// the disk is busy, and lands whole.
TEST_F(UnitRemovalTest, AKillRewardIsSavedWhileTheBattleGoesOn) {
    const auto files = std::make_shared<GatedFileSystem>();
    platform::Store& own = saveOn(files);
    const double before = gemsIn(onDisk());
    // Held before the kill, so the save cannot slip through before the disk is looked at.
    files->hold();
    remove(UnitKind::hero, hero);
    // Waits until the save has really reached the file system; otherwise the old balance on disk
    // could just mean that nothing had been written yet.
    ASSERT_TRUE(files->waitForAWrite());
    EXPECT_EQ(gemsIn(onDisk()), before) << "the kill returned before its save reached the disk";
    EXPECT_FALSE(heroesKilledIn(onDisk()).isDefined());
    files->open();
    // Closing the store finishes the pending save, so the files can be read right after it. The
    // gate has to be open first.
    own.close();
    EXPECT_EQ(gemsIn(onDisk()), before + 1);
    EXPECT_EQ(heroesKilledIn(onDisk()), core::Value(1));
}

// Killed at any step of that save, the next start finds the gem with the battle after
// the kill, or neither: the reward is never paid twice, nor lost with its battle kept.
TEST_F(UnitRemovalTest, AKillAtAnyStepOfTheRewardsSaveLeavesTheGemWithItsBattle) {
    const auto points = std::make_shared<KillPoints>(diskFolder, kMain);
    const std::filesystem::path scratch = folder / "restart";
    platform::Store& own = saveOn(points);
    // The state after saveOn's flush, read back through a restart so that it compares evenly with
    // what later restarts find.
    const core::Value before = points->restart(points->take().back(), scratch);
    remove(UnitKind::hero, hero);
    own.close();
    const std::vector<KillPoints::Disk> disks = points->take();
    const core::Value after = points->restart(disks.back(), scratch);
    // Makes sure the finished save holds both the gem and the kill. If before and after were the
    // same, every step in the loop below would pass.
    ASSERT_EQ(gemsIn(after), gemsIn(before) + 1);
    ASSERT_EQ(heroesKilledIn(after), core::Value(1));
    for (std::size_t kill = 0; kill < disks.size(); ++kill) {
        SCOPED_TRACE("killed before step " + std::to_string(kill + 1) + " of " + std::to_string(disks.size()));
        const core::Value found = points->restart(disks[kill], scratch);
        // The player's data says which side of the kill this disk is on, and the battle must then
        // come from the same side. A gem with the old battle would let the hero be killed for pay
        // again; the new battle without the gem would lose it.
        const bool paid = found.get("playdata") == after.get("playdata");
        EXPECT_TRUE(paid || found.get("playdata") == before.get("playdata")) << "the data of before or of after";
        EXPECT_TRUE(found.get("gamedata") == (paid ? after : before).get("gamedata"))
            << "the battle of " << (paid ? "after" : "before") << " the kill";
    }
}

TEST_F(UnitRemovalTest, TheKillRewardCountsDownHoldsAndStaysOffWhenSettled) {
    struct Case {
        core::Value countdown, gate;  // undefined: no reward in this battle
        bool battleOver;
        double countdownAfter;
        bool paid;
    };
    // The rows in turn: 3 goes to 2; 1 goes to 0 but a gate of 2 holds the payment back; no
    // countdown means no reward; and in a settled battle the countdown stays at 1.
    const Case cases[] = {{3, 0, false, 2, false},
                          {1, 2, false, 0, false},
                          {core::Value(), core::Value(), false, -1, false},
                          {1, 0, true, 1, false}};
    for (const Case& c : cases) {
        begin(0);
        // Absent values pass through as absent, since encoding them would turn "no reward in this
        // battle" into a number.
        const auto encoded = [](const core::Value& v) { return v.isNumber() ? encode(v.toNumber()) : core::Value(); };
        battleRecord().set(BR::rewardCountdown, encoded(c.countdown));
        battleRecord().set(BR::rewardGate, encoded(c.gate));
        sysinfo.battleFlow->battleOver = c.battleOver;
        const double before = secondCurrency(sysinfo.playerData);
        remove(UnitKind::hero, hero);
        EXPECT_EQ(secondCurrency(sysinfo.playerData), before + (c.paid ? 1 : 0));
        // -1 marks the row without a countdown, where there is nothing to decode.
        if (c.countdownAfter >= 0) {
            EXPECT_EQ(decode(battleRecord().get(BR::rewardCountdown)), c.countdownAfter);
        }
        // Without a payment the kill does not save the battle either, so the store has no game
        // data.
        EXPECT_FALSE(store().data().get("gamedata").isDefined());
    }
}

}  // namespace
}  // namespace game::test
