/*
 * Drives InfoPanel inside a battle, from the unit it is asked to show to the tap it hands on. The
 * first tests call refresh on a unit put on the board, then read back layers, pictures, numbers,
 * popups and the five shown indices. The later ones go through open and the screen stack, and step
 * time with advance so that slide, touches and close requests meet in a known order. Both groups
 * share the records and player data that InfoPanelTest sets up, and a recording receiver keeps the
 * taps the panel passes on.
 */
#include "board/InfoPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerDataLayout.h"
#include "support/BattleBoard.h"
#include "platform/display/Button.h"
#include "board/PanelTaps.h"
#include "platform/display/Image.h"
#include "platform/texture/TextureSource.h"
#include "tables/BattlePanel.h"
#include "tables/ScreenStack.h"

namespace game::test {
namespace {

using S = UnitSlot;

// Receives the panel's taps in place of the battle's handling and just stores them, so a test can
// count them and read their points and layer.
class RecordingInput : public PanelTaps {
public:
    // The end comes before the start, as in handleTap. Both are Points, so swapping them would
    // still compile and store them the wrong way round.
    struct Tap {
        platform::Point end, start;
        std::string layer;
    };
    void handleTap(Img&, Sysinfo&, SpArr&, platform::Point end, platform::Point start,
                   const std::string& layer) override {
        taps.push_back({end, start, layer});
    }
    std::vector<Tap> taps;
};

// The panel over a battle on floor 1 with 100 gold: monster types 1 (unlocked) and 4
// (locked) and no others, building types 2 (with a build list and a successor) and 3
// besides the core, and the player data the panel reads. Hints are off unless a test turns them on.
class InfoPanelTest : public BattleBoard {
protected:
    void SetUp() override {
        BattleBoard::SetUp();
        sysinfo.battleFlow->panelInput = input;
        DataManager& data = *sysinfo.data;
        // Replaces the whole monster table, while the building table below has just entries 2 and
        // 3 overwritten and so keeps the core.
        data.mobs = core::Value::array(20);
        data.mobs.set(1, record("mob001", {{S::hp, 10}, {S::defence, 2}, {S::shield, 1}, {S::attack, 4},
                                           {S::range, 1}, {S::critChance, 5}, {S::actionsPerTurn, 1}, {S::price, 30}}));
        data.mobs.set(4, record("mob004", {{S::price, 40}}));
        // The build list fills the slots in order: 1 gives mob001, 4 is a locked monster, 103
        // gives build003, which is building type 103 - 100, and 26 has no record. The income of 5,
        // the attack of 0 and the critical chance of 50 come back in the building test.
        data.builds.set(2, record("build002", {{S::hp, 30}, {S::defence, 3}, {S::income, 5}, {S::attack, 0},
                                               {S::range, 1}, {S::critChance, 50}, {S::price, 50},
                                               {S::buildMenu, core::Value::array({1, 4, 103, 26})},
                                               {S::successor, 2}}));
        data.builds.set(3, record("build003", {{S::hp, 40}, {S::price, 100}}));
        // Has to be read before the next statement replaces the player data as a whole.
        const core::Value bosses = sysinfo.playerData.get(PlayerDataLayout::bosses);  // a battle's boss is owned
        sysinfo.playerData = core::Value::array(PlayerDataLayout::subArrays);
        sysinfo.playerData.set(PlayerDataLayout::bosses, bosses);
        // The position is the type: entry 1 is set, so monster 1 is unlocked, while type 4 lies
        // past the end and counts as locked. The buildings work alike, with types 2 and 3 set.
        sysinfo.playerData.set(PlayerDataLayout::monsters, core::Value::array({{}, 1}));
        sysinfo.playerData.set(PlayerDataLayout::buildings, core::Value::array({{}, {}, 1, 1}));
        // Entry 3 holds the number of revive items, stored encoded. The grave test raises it from
        // 0 to 1 to switch the revive button on.
        sysinfo.playerData.set(PlayerDataLayout::shop, core::Value::array({0, 0, 0, encode(0)}));
        for (const char* flag : {"firstteach1b", "firstteach1c", "sell"}) store().data().set(flag, false);
    }

    // A monster of the player's with skills (picture number, skill slot).
    int monster(const Slots& extra = {}) {
        // In each skill pair the first number picks the picture, so 0 gives mob014s0 and 3 gives
        // mob014s3. The second is the skill slot that the challenge rules look at.
        Slots slots{{S::hp, 7}, {S::defence, 1}, {S::shield, 2}, {S::attack, 3}, {S::range, 1}, {S::critChance, 9},
                    {S::actionsPerTurn, 2},
                    {S::activeSkills, core::Value::array({core::Value::array({0, 70}), core::Value::array({3, 71})})}};
        slots.insert(slots.end(), extra.begin(), extra.end());
        return put(UnitKind::mob, 10, record("mob014", slots));
    }
    // The unit gets a deep copy, so changes to it during a battle do not reach the record of
    // building type 2.
    int building() { return put(UnitKind::building, 40, sysinfo.data->deepCopy(sysinfo.data->builds.get(2))); }

    // Fills the panel without sliding it in or binding touches, which is the part of open. With
    // reset left false, option indices from earlier calls can survive.
    void refresh(int index, const std::string& kind, bool reset = false) {
        panel().refresh(img, sysinfo, sparr, index, kind, reset, "UIinfostage");
    }
    void open(int index, const std::string& kind) { panel().open(img, sysinfo, sparr, index, kind); }
    InfoPanel& panel() { return *sysinfo.battleFlow->infoPanel; }
    bool layerShown(const std::string& key) const { return sparr.at(key).visible(); }
    bool partShown(const std::string& name) const { return img.at(name).visible(); }
    bool enabled(const std::string& name) const { return button(name).enabled(); }
    // The order is unit, building, build option, monster option, grave, and -1 means that none is
    // shown. The expected lists in the tests rely on this order.
    std::vector<int> indices() {
        const InfoPanel& p = panel();
        return {p.shownUnit, p.shownBuilding, p.shownBuildOption, p.shownMobOption, p.shownGrave};
    }

    // The test keeps its own pointer to the object it gave the battle flow, so it can read the
    // taps afterwards.
    std::shared_ptr<RecordingInput> input = std::make_shared<RecordingInput>();
};

TEST_F(InfoPanelTest, AMonsterShowsItsStatsSkillsAndButtons) {
    const int mob = monster();
    // Cleared first, so that the check at the end proves this refresh asked the other panel to
    // close.
    sysinfo.battleFlow->extraPanel2->closeRequested = false;
    refresh(mob, "showmob");
    EXPECT_EQ(indices(), (std::vector<int>{mob, -1, -1, -1, -1}));
    EXPECT_EQ(textureOf("UIinfostagetype"), "mob014");
    EXPECT_EQ(textureOf("UIinfostagename"), "mob014n");
    EXPECT_FALSE(layerShown("UIbuildstage"));
    EXPECT_TRUE(layerShown("UIskillstage"));
    EXPECT_TRUE(layerShown("UIdatainfostage"));
    EXPECT_FALSE(layerShown("UIHeroinfostage"));
    EXPECT_FALSE(layerShown("UIdeadinfostage"));
    EXPECT_FALSE(partShown("uifuhuo"));
    EXPECT_TRUE(partShown("uihuifu"));
    EXPECT_TRUE(partShown("uisell"));
    EXPECT_TRUE(enabled("uisell"));
    EXPECT_EQ(textureOf("uiskill0buttonup"), "mob014s0");
    EXPECT_EQ(textureOf("uiskill1buttonup"), "mob014s3");
    EXPECT_TRUE(partShown("uiskill1") && enabled("uiskill0") && enabled("uiskill1"));
    EXPECT_FALSE(partShown("uiskill2") || partShown("uiskill3"));
    // The numbers are the values given in monster(), in row order: 7, 1, 2, 3, 9, 2. Its range of
    // 1 gets no number of its own. In the kinds test a hero with range 3 has info232 in row 3,
    // where this monster has info230.
    const std::vector<std::pair<std::string, std::string>> rows{
        {"info242", "num7w"}, {"info233", "num1w"}, {"info229", "num2w"},
        {"info230", "num3w"}, {"info236", "num9w"}, {"info254", "num2w"}};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(textureOf("UIinfostageicon" + std::to_string(k)), rows[k].first) << k;
        EXPECT_EQ(shown("UIinfostagenum" + std::to_string(k)), rows[k].second) << k;
    }
    EXPECT_TRUE(sysinfo.battleFlow->extraPanel2->closeRequested);
    EXPECT_TRUE(errors().empty());
}

// Skill buttons follow the stun counter, and on challenge levels some skills are off.
TEST_F(InfoPanelTest, SkillsFollowTheStunAndTheChallengeRules) {
    // A stun counter of 2 leaves both skills usable, while 1 switches both off and brings up a
    // message. Level 2000 switches off slot 70 alone and says nothing, and level 1001 leaves both
    // on.
    struct Case {
        int level;
        int stun;
        bool first, second;  // skill slots 70 and 71
        bool message;
    };
    const Case cases[] = {
        {1, 2, true, true, false},
        {1, 1, false, false, true},
        {2000, 2, false, true, false},
        {1001, 2, true, true, false},
    };
    for (const Case& c : cases) {
        level(c.level);
        const int mob = monster();
        unitAt(UnitKind::mob, mob).get(UnitKey::state).set(UnitKey::stun, c.stun);
        // Popups from earlier cases stay on the layer, so the test counts the increase.
        const std::size_t before = popupsOn("UIinfostage").size();
        refresh(mob, "showmob");
        // A skill that cannot be used stays visible; its button is disabled, not hidden.
        EXPECT_TRUE(partShown("uiskill0") && partShown("uiskill1")) << c.level << "/" << c.stun;
        EXPECT_EQ(enabled("uiskill0"), c.first) << c.level << "/" << c.stun;
        EXPECT_EQ(enabled("uiskill1"), c.second) << c.level << "/" << c.stun;
        EXPECT_EQ(popupsOn("UIinfostage").size() - before, c.message ? 1u : 0u) << c.level << "/" << c.stun;
        if (c.message) {
            EXPECT_EQ(popupsOn("UIinfostage").back(), "info263");
        }
    }
}

TEST_F(InfoPanelTest, TheBossCannotBeSold) {
    // Floor 1 teaches and the hint is armed, so a missing popup can be put down to the boss. The
    // flag must stay set, or the boss would use up the hint meant for a monster that can be sold.
    // The graveBuilding slot is what marks this monster as the boss.
    store().data().set("sell", true);
    refresh(monster({{S::graveBuilding, 16}}), "showmob");
    EXPECT_TRUE(partShown("uisell"));
    EXPECT_FALSE(enabled("uisell"));
    EXPECT_TRUE(popupsOn("UIinfostage").empty()) << "no selling hint for the boss";
    EXPECT_TRUE(store().data().get("sell").isTruthy());
}

// Option s stands in slot s: a locked monster and an id with no record leave their
// slots empty; a cost equal to the gold is white, one above it red.
TEST_F(InfoPanelTest, ABuildingShowsItsBuildListAndSellButton) {
    const int b = building();
    refresh(b, "showbuild");
    EXPECT_EQ(indices(), (std::vector<int>{-1, b, -1, -1, -1}));
    EXPECT_TRUE(layerShown("UIbuildstage"));
    // Gaps are not closed up: 103 is the third id and stays in slot 2 although slot 1 is empty.
    // Slot 4 is empty because the list has four ids.
    const std::vector<bool> slots{true, false, true, false, false};
    for (int s = 0; s < 5; ++s) EXPECT_EQ(layerShown("uibuildstage" + std::to_string(s)), slots[s]) << s;
    EXPECT_EQ(textureOf("uibuildstage0type"), "mob001");
    EXPECT_EQ(shown("uibuildstage0cost"), "num3w num0w");
    EXPECT_EQ(textureOf("uibuildstage2type"), "build003");
    EXPECT_EQ(shown("uibuildstage2cost"), "num1w num0w num0w");
    // The skill layer has to show even for a building without skills, because the sell button is
    // one of its children.
    EXPECT_TRUE(layerShown("UIskillstage") && partShown("uisell") && enabled("uisell"));
    for (int s = 0; s < 4; ++s) EXPECT_FALSE(partShown("uiskill" + std::to_string(s))) << s;
    EXPECT_EQ(textureOf("UIinfostageicon1"), "info383");
    EXPECT_EQ(textureOf("UIinfostageicon2"), "info238");
    EXPECT_EQ(shown("UIinfostagenum2"), "num5w");
    EXPECT_EQ(textureOf("UIinfostageicon3"), "info296");
    // The record has a critical chance of 50, but with an attack of 0 the row reads 0.
    EXPECT_EQ(shown("UIinfostagenum4"), "num0w") << "no attack, no critical chance";

    // One gold short of the price of 100 turns its digits from white (w) to red (r). The colour is
    // chosen during a refresh, so the panel is refreshed again after the gold changes.
    battleRecord().set(BR::gold, encode(99));
    refresh(b, "showbuild");
    EXPECT_EQ(shown("uibuildstage2cost"), "num1r num0r num0r");
    EXPECT_TRUE(errors().empty());
}

// The rows that change with the kind.
TEST_F(InfoPanelTest, DataRowsFollowTheKind) {
    // Each case looks at a single row, with icon as its index from 0 to 5. A missing income shows
    // as two dashes, and a neutral building shows 0 in row 5 even though its record says 3. A
    // raised value gets the digits ending in g: a critical chance of 7 becomes num7g. That case
    // also needs an attack, because without one the chance can read 0, as in the building test.
    struct Case {
        int list;
        std::string kind;
        Slots slots;
        int icon;
        std::string texture;
        std::string number;  // of the same row
    };
    const Case cases[] = {
        {UnitKind::building, "showbuild", {{S::attack, 1}, {S::range, 2}}, 2, "info238", "num-w num-w"},  // no income
        {UnitKind::neutral, "neutralbuilding", {{S::actionsPerTurn, 3}}, 5, "info254", "num0w"},
        {UnitKind::hero, "hero", {{S::attack, 2}, {S::range, 3}}, 3, "info232", "num2w"},
        {UnitKind::hero, "hero", {{S::attack, 2}, {S::range, 1}, {S::critChance, 7}, {S::critRaised, true}}, 4, "info236",
         "num7g"},
        {UnitKind::heroBuilding, "herobuilding", {{S::defence, 4}, {S::defenceRaised, true}}, 1, "info383", "num4g"},
    };
    for (const Case& c : cases) {
        const int index = put(c.list, 60, record("mob104", c.slots));
        refresh(index, c.kind);
        const std::string row = std::to_string(c.icon);
        EXPECT_EQ(textureOf("UIinfostageicon" + row), c.texture) << c.kind;
        EXPECT_EQ(shown("UIinfostagenum" + row), c.number) << c.kind;
    }
    EXPECT_TRUE(errors().empty());
}

// An enemy shows its description over the panel and leaves the monster's index cleared.
TEST_F(InfoPanelTest, AnEnemyShowsItsDescription) {
    // A monster is shown first so that there is an index to clear. The enemy has none among the
    // five, so all of them end at -1.
    refresh(monster(), "showmob");
    const int hero = put(UnitKind::hero, 30, record("mob104", {{S::hp, 5}, {S::attack, 2}, {S::range, 1}}));
    refresh(hero, "hero");
    EXPECT_TRUE(layerShown("UIHeroinfostage"));
    // The description picture is the unit's name with n1 added, while the name picture has n
    // alone.
    EXPECT_EQ(textureOf("UIHeroinfostageinfo"), "mob104n1");
    EXPECT_EQ(indices(), (std::vector<int>{-1, -1, -1, -1, -1}));
    EXPECT_FALSE(partShown("uihuifu"));
    EXPECT_FALSE(layerShown("UIskillstage"));
}

// A neutral building shows on the panel as the board shows it: a watchtower of neither
// side's in the neutral look, under its own picture's name and words.
TEST_F(InfoPanelTest, ANeutralWatchtowerShowsInTheNeutralLook) {
    // Real textures are needed here, because both looks go by the name build000 and a comparison
    // of names could not tell them apart.
    sysinfo.textures = std::make_shared<platform::TextureSource>(platform::AssetFolder(UMBRAFOLD_SOURCE_ASSETS),
                                                                 "eng", nullptr, nullptr, core::ErrorSink{});
    const int tower = put(UnitKind::neutral, 60, record("build000", {{S::actionsPerTurn, 1}}));
    refresh(tower, "neutralbuilding");
    const auto& type = img.as<platform::Image>("UIinfostagetype");
    EXPECT_EQ(type.texture(), sysinfo.textures->getTexture("build000", BoardUnits::kNeutralLook));
    // Guards the check before it: if both looks gave the same texture, that check would pass
    // whichever look the panel used.
    EXPECT_NE(type.texture(), sysinfo.textures->getTexture("build000"));
    EXPECT_EQ(textureOf("UIinfostagename"), "build000n");
    refresh(put(UnitKind::building, 41, record("build000", {{S::hp, 10}})), "showbuild");
    EXPECT_EQ(img.as<platform::Image>("UIinfostagetype").texture(), sysinfo.textures->getTexture("build000"))
        << "the player's own watchtower in the player's look";
}

TEST_F(InfoPanelTest, TheGraveOffersTheReviveWhileItemsLast) {
    const int grave = put(UnitKind::grave, 50, record("build016", {{S::hp, 1}}));
    refresh(grave, "deadhero");
    EXPECT_EQ(indices(), (std::vector<int>{-1, -1, -1, -1, grave}));
    EXPECT_TRUE(layerShown("UIdeadinfostage") && partShown("uifuhuo"));
    EXPECT_FALSE(layerShown("UIdatainfostage") || layerShown("UIbuildstage") || layerShown("UIskillstage"));
    // With no items left the button stays visible but disabled, the count is a red 0, and the
    // message goes to bgstage, not to the panel.
    EXPECT_FALSE(enabled("uifuhuo"));
    EXPECT_EQ(shown("UIdeadinfostagenum"), "num0r");
    EXPECT_EQ(popupsOn("bgstage"), std::vector<std::string>{"info272"});
    EXPECT_EQ(textureOf("UIinfostagetype"), "build016");

    sysinfo.playerData.get(8).set(3, encode(1));
    refresh(grave, "deadhero");
    EXPECT_TRUE(enabled("uifuhuo"));
    EXPECT_EQ(shown("UIdeadinfostagenum"), "num1w");
    // Still the one popup from the first refresh: with an item in hand no message is added.
    EXPECT_EQ(popupsOn("bgstage").size(), 1u);
}

// What each kind does to the five indices, in the order the battle flow meets them.
TEST_F(InfoPanelTest, TheShownIndicesFollowTheKinds) {
    const int b = building();
    const int mob = monster();
    struct Step {
        int index;
        const char* kind;
        bool reset;
        std::vector<int> after;  // unit, building, build option, monster option, grave
    };
    // The steps run on one panel, so each starts from the indices the last one left. Picking
    // monster option 1 keeps the building that offers it, and showing the building again drops
    // that option but keeps build option 103. Showing a monster clears the building and still
    // keeps 103. The kind "build" clears the unit and stores its own index 2 nowhere. The reset in
    // the last step is what finally removes 103.
    const Step steps[] = {
        {b, "showbuild", false, {-1, b, -1, -1, -1}},   {1, "mob", false, {-1, b, -1, 1, -1}},
        {103, "buildbuild", false, {-1, b, 103, 1, -1}}, {b, "showbuild", false, {-1, b, 103, -1, -1}},
        {mob, "showmob", false, {mob, -1, 103, -1, -1}}, {2, "build", false, {-1, -1, 103, -1, -1}},
        {1, "mob", true, {-1, -1, -1, 1, -1}},
    };
    for (const Step& step : steps) {
        refresh(step.index, step.kind, step.reset);
        EXPECT_EQ(indices(), step.after) << step.kind;
    }
    EXPECT_TRUE(errors().empty());
}

// A monster whose removal is under way draws nothing and is no error.
TEST_F(InfoPanelTest, AMonsterUnderRemovalDrawsNothing) {
    const int mob = monster();
    // Shown once while still whole, so that the second refresh has an index to clear and a picture
    // to leave alone.
    refresh(mob, "showmob");
    // An entry of -1 in the run state marks the monster as being removed.
    sysinfo.runState.get(UnitKind::mob).set(mob, -1);
    refresh(mob, "showmob");
    EXPECT_EQ(indices(), (std::vector<int>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(textureOf("UIinfostagetype"), "mob014");
    EXPECT_TRUE(errors().empty());
}

// A hint shows once, on the floors that teach, and clears its stored flag.
TEST_F(InfoPanelTest, HintsShowOnceOnTheTeachingFloors) {
    struct Case {
        int level, tier;
        bool shows;
    };
    // Level 1 teaches at tier 0 and level 0 at tier 1. Level 0 at tier 0 and level 2 at tier 1
    // show nothing, so neither the level nor the tier decides alone.
    for (const Case& c : {Case{1, 0, true}, Case{0, 1, true}, Case{0, 0, false}, Case{2, 1, false}}) {
        level(c.level, c.tier);
        store().data().set("firstteach1b", true);
        const std::size_t before = popupsOn("UIinfostage").size();
        const int shownBuilding = building();
        refresh(shownBuilding, "showbuild");
        const std::vector<std::string> popups = popupsOn("UIinfostage");
        // A hint consists of two popups, a picture and its text, hence 2 and not 1.
        EXPECT_EQ(popups.size() - before, c.shows ? 2u : 0u) << c.level << "/" << c.tier;
        if (c.shows) {
            EXPECT_EQ(std::vector<std::string>(popups.end() - 2, popups.end()),
                      (std::vector<std::string>{"image074", "info252"}));
        }
        // Where the hint did not show, the flag stays set, so it is still there for a floor that
        // teaches.
        EXPECT_EQ(store().data().get("firstteach1b").isTruthy(), !c.shows);
        refresh(shownBuilding, "showbuild");
        EXPECT_EQ(popupsOn("UIinfostage").size(), popups.size()) << "at most once";
    }
    // With both flags set, one refresh of a monster shows both hints, one after the other. The
    // last four popups are compared because those of the loop above are still on the layer.
    store().data().set("sell", true);
    store().data().set("firstteach1c", true);
    level(1);
    refresh(monster(), "showmob");
    const std::vector<std::string> popups = popupsOn("UIinfostage");
    EXPECT_EQ(std::vector<std::string>(popups.end() - 4, popups.end()),
              (std::vector<std::string>{"image074", "info298", "image074", "info297"}));
}

// Picture names come from records; one the texture source refuses is reported.
TEST_F(InfoPanelTest, ARefusedPictureNameIsReported) {
    const int hero = put(UnitKind::hero, 30, record("../x", {{S::hp, 5}}));
    refresh(hero, "hero");
    // One report is expected for the whole refresh, although an enemy's name and description
    // pictures are also named after its record.
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(textureOf("UIinfostagetype"), "build011") << "the picture stays as it was";
}

// Adds a monster to open the panel on and sends touches through the stage, so that visibility,
// drawing order and bound listeners decide who hears them, as in play.
class InfoPanelOpeningTest : public InfoPanelTest {
protected:
    void SetUp() override {
        InfoPanelTest::SetUp();
        mob = monster();
    }
    // A tap on the panel's backdrop, at screen pixels.
    platform::Point backdrop() const {
        // Measured at each call, so during the slide it gives the point where the backdrop stands
        // at that moment.
        const platform::Rect box = img.at("UIinfostagebg").bounds(nullptr);
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    void touch(platform::TouchPhase phase, platform::Point at) { stage->dispatchTouch(phase, at.x, at.y); }
    // Both phases come at the same point with no frame between them.
    void tap(platform::Point at) {
        touch(platform::TouchPhase::Began, at);
        touch(platform::TouchPhase::Ended, at);
    }
    void pressClose() {
        const platform::Rect box = img.at("UIinfostageclose").bounds(nullptr);
        tap({box.x + box.width / 2, box.y + box.height / 2});
    }
    // open.mp3 is the sound of closing: the count stays 0 while the panel rises and goes up by one
    // for each close. Adding the comparison adds 0 or 1 per call.
    std::size_t closeSounds() const {
        std::size_t count = 0;
        for (const auto& call : sound->calls()) count += call.path == "res/sound/open.mp3";
        return count;
    }
    int mob = 0;
};

// Hidden, sliding in (no touch reaches the battle flow), open; the close button hides
// it at once with its sound, clears the indices and the highlights.
TEST_F(InfoPanelOpeningTest, ItSlidesInThenHandsOnTapsAndCloses) {
    using State = InfoPanel::State;
    EXPECT_EQ(panel().state(), State::Hidden);
    open(mob, "showmob");
    // The panel starts one backdrop height below its resting place and ends at y = 0.
    const double height = img.at("UIinfostagebg").height();
    EXPECT_EQ(panel().state(), State::SlidingIn);
    EXPECT_DOUBLE_EQ(sparr.at("UIinfostage").y(), height);
    advance(0.15);
    // The slide is still running at 0.25 seconds and over by 0.35. Had this call started it again
    // at 0.15, the panel would still be sliding 0.2 seconds later and the check for Open would
    // fail.
    open(mob, "showmob");  // refreshes only: no second slide
    tap(backdrop());
    pressClose();
    EXPECT_TRUE(input->taps.empty());
    EXPECT_EQ(panel().state(), State::SlidingIn);
    advance(0.2);
    EXPECT_EQ(panel().state(), State::Open);
    EXPECT_DOUBLE_EQ(sparr.at("UIinfostage").y(), 0);

    // The third open. If each one bound its own listeners, the single tap below would be recorded
    // more than once.
    open(mob, "showmob");
    tap(backdrop());
    ASSERT_EQ(input->taps.size(), 1u) << "one listener set whatever the openings";
    EXPECT_DOUBLE_EQ(input->taps[0].end.x, backdrop().x);
    EXPECT_DOUBLE_EQ(input->taps[0].start.y, backdrop().y);
    EXPECT_EQ(input->taps[0].layer, "UIinfostage");

    // The highlight is switched on by hand, so that finding it hidden afterwards is the work of
    // the close.
    img.at("move5").setVisible(true);
    pressClose();
    EXPECT_EQ(panel().state(), State::Hidden);
    EXPECT_FALSE(sparr.at("UIinfostage").visible());
    EXPECT_EQ(indices(), (std::vector<int>{-1, -1, -1, -1, -1}));
    EXPECT_FALSE(img.at("move5").visible());
    EXPECT_EQ(closeSounds(), 1u);
    // Counted after the close button was pressed, so the comparison concerns the next tap alone.
    const std::size_t taps = input->taps.size();
    tap(backdrop());
    EXPECT_EQ(input->taps.size(), taps) << "nothing reaches the battle flow once closed";

    open(mob, "showmob");
    advance(0.35);
    EXPECT_TRUE(sysinfo.system->screens().back(sparr));
    EXPECT_EQ(panel().state(), State::Hidden) << "the back key closes it like its button";
    EXPECT_EQ(closeSounds(), 2u);
}

// The stack runs its life: while it rises neither it nor its close button hears a touch
// and the back key is held, closing nothing; a battle that begins mid-rise leaves it
// hidden and released, and the rise's end binds nothing.
TEST_F(InfoPanelOpeningTest, ItRisesOnTheScreenStackWhichHoldsItsTouchesUntilItRests) {
    using Life = ScreenStack::Life;
    ScreenStack& screens = sysinfo.system->screens();
    open(mob, "showmob");
    advance(0.15);
    EXPECT_EQ(screens.life("UIinfostage"), Life::Opening);
    EXPECT_FALSE(screens.isOnTop(sparr, "UIinfostage"));
    // back returns true although nothing closes: the key counts as used while the panel rises.
    EXPECT_TRUE(screens.back(sparr)) << "the key is held";
    pressClose();
    EXPECT_EQ(panel().state(), InfoPanel::State::SlidingIn);
    EXPECT_EQ(closeSounds(), 0u);
    EXPECT_DOUBLE_EQ(sparr.at("UIinfostage").alpha(), 1) << "it rises without fading";
    advance(0.2);
    EXPECT_EQ(screens.life("UIinfostage"), Life::Open);
    EXPECT_TRUE(screens.isOnTop(sparr, "UIinfostage"));
    pressClose();
    EXPECT_EQ(screens.life("UIinfostage"), Life::Hidden) << "gone at once, with no slide away";
    EXPECT_EQ(closeSounds(), 1u);

    open(mob, "showmob");
    advance(0.1);
    panel().dismiss();
    EXPECT_EQ(screens.life("UIinfostage"), Life::Hidden);
    EXPECT_FALSE(sparr.at("UIinfostage").visible());
    // Together with the 0.1 before it this goes past the moment the rise would have ended, so
    // anything still waiting for that end has had its chance to run.
    advance(0.3);
    // A hidden panel gets no touches, so without this line the taps below would prove nothing
    // about listeners left behind.
    sparr.at("UIinfostage").setVisible(true);  // as if it still showed
    tap(backdrop());
    pressClose();
    EXPECT_TRUE(input->taps.empty()) << "the rise that was cut short bound nothing";
    EXPECT_EQ(closeSounds(), 1u);
}

// A panel drawn over the information panel takes the touches on its own backdrop.
TEST_F(InfoPanelOpeningTest, TouchesOnAPanelAboveAreNotItsOwn) {
    open(mob, "showmob");
    advance(0.35);
    // The sell panel's backdrop covers the information panel, so the tap falls on the same point
    // but meets the upper panel first.
    sysinfo.system->screens().show(sparr, "UIsellstage");
    tap(backdrop());
    EXPECT_TRUE(input->taps.empty());
}

// A touch that began during the slide is passed on with the start (0, 0); one that
// began off the panel is not the panel's.
TEST_F(InfoPanelOpeningTest, OnlyTouchesThatBeganOnThePanelArePassedOn) {
    open(mob, "showmob");
    advance(0.1);
    // The touch begins while the panel has no listener bound, so no start is recorded and the tap
    // arrives with (0, 0). It ends 0.4 seconds after the opening, when the panel is at rest and
    // listening.
    touch(platform::TouchPhase::Began, backdrop());
    advance(0.3);
    touch(platform::TouchPhase::Ended, backdrop());
    ASSERT_EQ(input->taps.size(), 1u);
    EXPECT_DOUBLE_EQ(input->taps[0].start.x, 0);
    EXPECT_DOUBLE_EQ(input->taps[0].start.y, 0);

    // Begins and ends away from the panel, so the count must stay at 1.
    tap({10, 10});
    EXPECT_EQ(input->taps.size(), 1u);
}

// Close requests are served at the next frame while open, after the slide when made
// during it, and never while hidden; an open in the same step cancels one.
TEST_F(InfoPanelOpeningTest, CloseRequestsAreServedOnlyWhileOpen) {
    using State = InfoPanel::State;
    // A request made while hidden is left unserved and the next open drops it; if it were kept,
    // the panel would close as soon as it had risen.
    panel().closeRequested = true;
    advance(0.1);
    open(mob, "showmob");
    EXPECT_FALSE(panel().closeRequested);
    panel().closeRequested = true;  // during the slide
    // A request made during the slide waits: at 0.25 seconds the panel is still sliding, and by
    // 0.35 it has opened and closed again.
    advance(0.25);
    EXPECT_EQ(panel().state(), State::SlidingIn);
    advance(0.1);
    EXPECT_EQ(panel().state(), State::Hidden) << "gone at the first frame after the slide";
    EXPECT_EQ(closeSounds(), 1u);

    open(mob, "showmob");
    advance(0.4);
    // Here the request comes before the open, in the same step, so the open wins and the panel is
    // still there 0.1 seconds later.
    panel().closeRequested = true;
    open(mob, "showmob");
    advance(0.1);
    EXPECT_EQ(panel().state(), State::Open) << "the open came after the request";
    panel().closeRequested = true;
    // A single frame is enough to serve a request while the panel is open.
    advance(1.0 / 60);
    EXPECT_EQ(panel().state(), State::Hidden);
    EXPECT_EQ(closeSounds(), 2u);
}

}  // namespace
}  // namespace game::test
