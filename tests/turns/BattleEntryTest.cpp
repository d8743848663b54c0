/*
 * Starts, resumes, restarts and leaves battles through the image factory and checks what each
 * leaves in the run state, the battle flow, the layers, the buttons and the store. A save is made
 * by copying the run state into the store, so a test first starts a battle, edits its record,
 * saves, and then resumes or restarts. The battle generation in the flow is the shared sign of a
 * new battle: it changes when one starts or is left, and stays put when a start is refused.
 */
#include "turns/BattleEntry.h"

#include "basedata/BaseDataMap.h"
#include "basedata/UnitSlot.h"
#include "boot/ServiceWiring.h"
#include "core/ValueJson.h"
#include "data/PlayerDataLayout.h"
#include "platform/display/Button.h"
#include "platform/store/Store.h"
#include "platform/store/StoreRegistry.h"
#include "services/SettingsScreen.h"
#include "support/BattleBoard.h"
#include "support/GatedFileSystem.h"
#include "tables/SystemCore.h"
#include "turns/BattleEntryDoor.h"
#include "turns/LevelLayouts.h"
#include "turns/RunStateBuilder.h"
#include "turns/SavedBattle.h"
#include "ui/ImageFactory.h"

namespace game::test {
namespace {

// The battle screen over the menu, between two battles: the menu and result layers, the
// buttons a battle start enables (off, as a finished battle leaves them), the first
// floor laid out as the smallest playable level.
class BattleEntryTest : public BattleBoard {
protected:
    using Value = core::Value;
    using L = PlayerDataLayout;

    BattleEntryTest() : BattleBoard({.pastTheQueue = 0.5}) {}
    void SetUp() override {
        BattleBoard::SetUp();
        layer("menustage");
        auto results = std::make_shared<platform::Container>();
        // The result layer is a child of the battle layer, and both are reachable by key.
        sparr.at("totgamestage").addChild(results);
        sparr.set("winfailstage", results);
        for (const char* name : {"restart", "home", "renew"}) img.set(name, std::make_shared<platform::Button>());
        // uiend is not made in the line above, so the base SetUp must already have put it in img.
        for (const char* name : {"uiend", "restart", "home", "renew"}) img.as<platform::Button>(name).setEnabled(false);
        factory.battleDoor = std::make_shared<BattleEntryDoor>();
        // Level code 0 reads story map 0, so start(0) plays this small layout.
        sysinfo.data->basedatamap->storyMaps.set(0, smallLevel());
        // Hidden here so that a test can tell a start that shows the battle from one that does
        // nothing.
        sparr.at("totgamestage").setVisible(false);
    }
    void start(int code, int tier = 0, int boss = 0, bool restart = false) {
        factory.startBattle(sparr, img, sysinfo, code, tier, boss, restart);
    }
    BattleFlow& flow() { return *sysinfo.battleFlow; }
    int track() { return static_cast<int>(store().data().get("bgm").toNumber()); }
    // What the end of a turn keeps of the battle.
    void saveBattle() { store().data().set(SavedBattle::kKey, sysinfo.data->deepCopy(sysinfo.runState)); }
    bool visible(const std::string& layerKey) { return sparr.at(layerKey).visible(); }
    bool enabled(const std::string& name) { return img.as<platform::Button>(name).enabled(); }

    // The digits a number widget shows, as text.
    std::string digitsOf(const std::string& widget) {
        // Hidden glyphs are skipped, so a widget of four glyphs that shows only a 3 and a 7 gives
        // "37". The digit is the fourth character of the texture name, right after "num".
        std::string digits;
        for (const auto& glyph : *img.glyphs(widget)) {
            if (glyph->visible()) digits += glyph->textureName().substr(3, 1);  // "num" + digit + colour
        }
        return digits;
    }
    // Goes through a whole number because std::to_string on a double would give "100.000000" where
    // the widget gives "100".
    static std::string whole(double value) { return std::to_string(static_cast<long long>(value)); }

    ImageFactory factory;
    // The address of one of its stores goes into system->store, so the registry is held by the
    // fixture and outlives the test body.
    std::unique_ptr<platform::StoreRegistry> gatedStores;  // a disk the test holds
};

TEST_F(BattleEntryTest, StartShowsTheBattleInsteadOfTheMenu) {
    // Raised by hand, as a finished battle would leave it, so that the start has something to
    // hide.
    sparr.at("winfailstage").setVisible(true);
    start(0);
    ASSERT_TRUE(sysinfo.runState.isArray());
    EXPECT_EQ(battleRecord().get(BR::levelCode).toNumber(), 0);
    EXPECT_TRUE(visible("totgamestage"));
    EXPECT_FALSE(visible("winfailstage"));
    EXPECT_FALSE(visible("menustage"));
    EXPECT_EQ(track(), BattleEntry::battleTrack(sysinfo, 0));
}

TEST_F(BattleEntryTest, StartClearsWhatTheLastBattleEndedWith) {
    flow().battleOver = true;
    flow().enemyTurn = true;
    // Any value but 0 would do; it has to be gone after the start.
    flow().prizeBasis = 17;
    const auto before = flow().battleGeneration;
    start(0);
    EXPECT_FALSE(flow().battleOver);
    EXPECT_FALSE(flow().enemyTurn);
    EXPECT_EQ(flow().prizeBasis, 0) << "the prize counts this battle's kills only";
    EXPECT_GT(flow().battleGeneration, before);
    for (const char* button : {"uiend", "restart", "home"}) EXPECT_TRUE(enabled(button)) << button;
}

// The bar shows the battle's gold and both currencies from the first moment; the turn
// only on a challenge, where it is the score, and a resumed challenge its saved turn.
TEST_F(BattleEntryTest, TheBarShowsTheBattleAsItStands) {
    // This refers to the player's own array and is no copy, so the amounts set below are what the
    // bar reads.
    const Value scalars = sysinfo.playerData.get(L::scalars);
    // Amounts are kept encoded: TakeButton encodes the number, and ButtontoUse, used on the gold
    // below, turns it back.
    scalars.set(L::firstCurrency, sysinfo.codec->TakeButton(37));
    scalars.set(L::secondCurrency, sysinfo.codec->TakeButton(4));
    start(0);
    EXPECT_EQ(digitsOf("uigoldnum"), whole(sysinfo.codec->ButtontoUse(battleRecord().get(BR::gold))));
    EXPECT_EQ(digitsOf("uizuannum"), "37");
    EXPECT_EQ(digitsOf("uizunum"), "4");
    EXPECT_FALSE(sparr.at("uifloornum").visible()) << "no turn count on a story floor";
    EXPECT_FALSE(img.at("uiturn").visible());
    EXPECT_FALSE(img.at("uimode").visible());

    // Code 2000 is entry 0 of the challenge maps, so this start is a challenge and its turn counts
    // as the score.
    start(2000);
    // Nothing tells the bar about this change. It shows 12 only because the resume draws it again
    // from the restored record.
    battleRecord().set(BR::turn, 12);
    saveBattle();
    factory.resumeBattle(sparr, img, sysinfo);
    EXPECT_EQ(digitsOf("uifloornum"), "12");
    EXPECT_TRUE(sparr.at("uifloornum").visible());
    EXPECT_TRUE(img.at("uiturn").visible());
}

TEST_F(BattleEntryTest, BadChoiceIsReportedAndStartsNothing) {
    flow().battleOver = true;
    const auto before = flow().battleGeneration;
    // Two views of the same state are kept. The handle shows whether the run state was replaced,
    // the deep copy whether it was changed in place, which the handle alone would hide because it
    // would change too.
    const Value running = sysinfo.runState;
    const Value asItWas = sysinfo.data->deepCopy(running);
    // One bad argument a call, so that each of the code, the tier and the boss is refused on its
    // own and reported in its own words.
    start(31);
    start(0, 5);
    start(0, 0, 9);
    EXPECT_TRUE(sysinfo.runState.sameRef(running)) << "no run state made";
    EXPECT_EQ(sysinfo.runState, asItWas);
    EXPECT_FALSE(visible("totgamestage"));
    EXPECT_TRUE(visible("menustage"));
    EXPECT_TRUE(flow().battleOver) << "the last battle's state is left alone";
    EXPECT_EQ(flow().battleGeneration, before);
    EXPECT_NE(errorLog().find("no level has the code 31"), std::string::npos) << errorLog();
    EXPECT_NE(errorLog().find("no tier 5"), std::string::npos);
    EXPECT_NE(errorLog().find("no boss 9"), std::string::npos);
}

TEST_F(BattleEntryTest, RestartDropsTheSavedBattleItReplaces) {
    start(0);
    saveBattle();
    // The last argument marks a restart; tier and boss have to be written out to reach it.
    start(0, 0, 0, true);
    EXPECT_FALSE(store().data().get(SavedBattle::kKey).isDefined());
}

TEST_F(BattleEntryTest, SettingsRestartAndHomeActOnTheRunningBattle) {
    // The settings screen is handed no factory, layers or level, so what it needs is put into
    // sysinfo and wired before the battle starts.
    sysinfo.images = std::make_shared<ImageFactory>();
    ServiceWiring::install(sysinfo);
    sysinfo.settings = std::make_shared<SettingsScreen>();
    // Tier 1 and not the default 0, so that a restart which forgot the tier would be noticed. The
    // turn is set to 9 for the same reason, since a new battle begins at 1.
    start(0, 1);
    battleRecord().set(BR::turn, 9);
    saveBattle();
    const auto before = flow().battleGeneration;
    sysinfo.settings->restartBattle();
    EXPECT_EQ(battleRecord().get(BR::turn).toNumber(), 1) << "the battle begins again";
    EXPECT_EQ(battleRecord().get(BR::tier).toNumber(), 1) << "on its own tier";
    EXPECT_GT(flow().battleGeneration, before);
    EXPECT_FALSE(store().data().get(SavedBattle::kKey).isDefined());
    sysinfo.settings->leaveBattle();
    EXPECT_TRUE(visible("menustage"));
    EXPECT_FALSE(visible("totgamestage"));
}

TEST_F(BattleEntryTest, LeaveBringsTheMenuBackAndStopsTheBattle) {
    start(0);
    saveBattle();  // as the end of a turn leaves it
    // Switched off by hand so that leaving has to switch it on. That also depends on the save made
    // above, as the button is enabled only while a save can be resumed.
    img.as<platform::Button>("renew").setEnabled(false);
    const auto during = flow().battleGeneration;
    factory.leaveBattle(sparr, img, sysinfo);
    EXPECT_TRUE(visible("menustage"));
    EXPECT_FALSE(visible("totgamestage"));
    EXPECT_EQ(track(), BattleEntry::kMenuTrack);
    EXPECT_NE(flow().battleGeneration, during) << "deferred steps of the battle left must not run";
    EXPECT_TRUE(enabled("renew")) << "the battle left can be renewed";
}

TEST_F(BattleEntryTest, TheBattleOpensAndClosesOnTheScreenStack) {
    const ScreenStack& screens = sysinfo.system->screens();
    EXPECT_FALSE(screens.isOpen("totgamestage"));
    start(0);
    EXPECT_TRUE(screens.isOpen("totgamestage")) << "open at once: a battle does not slide";
    start(0, 0, 0, true);
    EXPECT_TRUE(screens.isOpen("totgamestage")) << "begun again over the running one";
    factory.leaveBattle(sparr, img, sysinfo);
    EXPECT_FALSE(screens.isOpen("totgamestage"));
    // The stack's entry and the layer's visibility are checked apart, since a close has to bring
    // both up to date.
    EXPECT_FALSE(visible("totgamestage"));
    start(0);
    EXPECT_TRUE(screens.isOpen("totgamestage")) << "a battle left opens again";
}

TEST_F(BattleEntryTest, ResumedBattleIsTheSavedOne) {
    start(0, 1);
    // Turn, kills and a hero's HP are all moved away from what a fresh start would give, so a
    // resume that quietly began a new battle could not match the save.
    battleRecord().set(BR::turn, 7);
    battleRecord().set(BR::killedPower, encode(9));
    sysinfo.runState.get(UnitKind::hero).get(0).set(UnitSlot::hp, encode(1));
    saveBattle();
    // Written out as text before the resume, so the comparison below is with the save as it was
    // even if the resume were to alter it.
    const std::string saved = core::ValueJson::write(store().data().get(SavedBattle::kKey)).text;

    // Emptied so that whatever the resume brings back can only have come from the store.
    sysinfo.runState = Value();
    flow().battleOver = true;
    factory.resumeBattle(sparr, img, sysinfo);
    EXPECT_EQ(core::ValueJson::write(sysinfo.runState).text, saved);
    // If both were one object, each move of the resumed battle would also rewrite the save.
    EXPECT_FALSE(sysinfo.runState.sameRef(store().data().get(SavedBattle::kKey))) << "the save stays apart";
    EXPECT_FALSE(flow().battleOver);
    EXPECT_EQ(flow().prizeBasis, 9) << "the kills before the save still count";
    EXPECT_TRUE(visible("totgamestage"));
}

TEST_F(BattleEntryTest, ResumeFinishesTheRemovalsThatWereUnderWay) {
    start(0);
    // A -1 in a unit's place marks a removal that has begun but not ended. The step that would end
    // it is not part of the saved data, so the resume has to clear the place itself.
    sysinfo.runState.get(UnitKind::hero).set(0, -1);
    sysinfo.runState.get(UnitKind::heroBuilding).set(0, -1);  // the watched stronghold was falling
    saveBattle();
    factory.resumeBattle(sparr, img, sysinfo);
    EXPECT_FALSE(sysinfo.runState.get(UnitKind::hero).get(0).isDefined());
    EXPECT_FALSE(sysinfo.runState.get(UnitKind::heroBuilding).get(0).isDefined());
    // With the stronghold gone there is nothing left to watch: entry 0 turns false and entry 1
    // becomes -1.
    EXPECT_FALSE(battleRecord().get(BR::watchedBuilding).get(0).asBool());
    EXPECT_EQ(battleRecord().get(BR::watchedBuilding).get(1).toNumber(), -1);
}

TEST_F(BattleEntryTest, BrokenSaveIsKeptAsideReportedAndNeverPlayed) {
    start(0);
    // A text where the run state wants a tile number makes the whole save unreadable, and the
    // report has to name the tile.
    sysinfo.runState.get(RS::tiles).set(7, "map");
    saveBattle();
    sysinfo.runState = Value();
    factory.resumeBattle(sparr, img, sysinfo);
    // The resume leaves the run state as undefined as it found it, while the bad save moves from
    // its usual key to the aside key.
    EXPECT_FALSE(sysinfo.runState.isDefined());
    EXPECT_FALSE(store().data().get(SavedBattle::kKey).isDefined());
    EXPECT_TRUE(store().data().get(SavedBattle::kAsideKey).isArray());
    EXPECT_FALSE(enabled("renew"));
    EXPECT_NE(errorLog().find("tile 7"), std::string::npos) << errorLog();
}

TEST_F(BattleEntryTest, RenewIsEnabledExactlyWhileASaveCanBeResumed) {
    // One object goes through three situations in turn: no save, a good save and a broken one.
    SavedBattle saved(sysinfo);
    saved.refreshRenewButton(img);
    EXPECT_FALSE(enabled("renew")) << "no battle saved";
    start(0);
    saveBattle();
    saved.refreshRenewButton(img);
    EXPECT_TRUE(enabled("renew"));
    // Breaks the save inside the store itself, since get hands back the stored array and no copy.
    store().data().get(SavedBattle::kKey).set(RS::record, "lost");
    saved.refreshRenewButton(img);
    EXPECT_FALSE(enabled("renew"));
    // The first and the last place of the text are the same when it was logged once.
    EXPECT_EQ(errorLog().find("battle record"), errorLog().rfind("battle record")) << "reported once";
}

// The track is no payment: the battle opens while its save still waits for the disk.
TEST_F(BattleEntryTest, TheTrackIsSavedBehindTheGame) {
    const std::filesystem::path disk = folder / "disk";
    const auto files = std::make_shared<GatedFileSystem>();
    gatedStores = std::make_unique<platform::StoreRegistry>(disk.string(), [](const std::string&) {}, files);
    const std::string name = store().name();
    sysinfo.system->store = &gatedStores->open(name);
    // Opens a fresh registry without the gate on each call, so it reads what has reached the files
    // and not what the running store holds in memory.
    const auto onDisk = [&] {
        return platform::StoreRegistry(disk.string(), [](const std::string&) {}).open(name).data().get("bgm");
    };
    // The gate must be shut before the start, or the write could be finished before anyone looks.
    files->hold();
    start(0);
    EXPECT_TRUE(visible("totgamestage"));
    // Waits until a write has arrived at the gate. Without this the next check could pass merely
    // because no write had been tried yet.
    ASSERT_TRUE(files->waitForAWrite());
    EXPECT_FALSE(onDisk().isDefined()) << "the battle opened before the track reached the disk";
    files->open();
    // The write runs behind the game, so the store is closed before the files are read again;
    // otherwise the read could come too early.
    store().close();
    EXPECT_EQ(onDisk(), Value(BattleEntry::battleTrack(sysinfo, 0)));
}

TEST_F(BattleEntryTest, MusicFollowsTheLevel) {
    auto& maps = *sysinfo.data->basedatamap;
    EXPECT_EQ(BattleEntry::battleTrack(sysinfo, 0), BattleEntry::kFirstFightTrack);
    // Codes count from 0, so code 4 is floor 5.
    EXPECT_EQ(BattleEntry::battleTrack(sysinfo, 4), BattleEntry::kBossTrack) << "floor 5 has a hero boss";
    EXPECT_EQ(BattleEntry::battleTrack(sysinfo, 12), BattleEntry::kFirstFightTrack + 1);
    EXPECT_EQ(BattleEntry::battleTrack(sysinfo, 27), BattleEntry::kFirstFightTrack + 2);
    // Encounters are numbered from 1000 and challenges from 2000, so entry 0 of each map list has
    // to be filled before its first code is looked up.
    maps.encounterMaps.set(0, smallLevel());
    EXPECT_EQ(BattleEntry::battleTrack(sysinfo, 1000), BattleEntry::kFirstFightTrack + 1);
    maps.challengeMaps.set(0, smallLevel());
    EXPECT_EQ(BattleEntry::battleTrack(sysinfo, 2000), BattleEntry::kFirstFightTrack + 2);
}

}  // namespace
}  // namespace game::test
