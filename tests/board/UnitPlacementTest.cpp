#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "platform/display/Image.h"
#include "platform/texture/PixelPainter.h"
#include "platform/texture/TextureSource.h"
#include "support/BattleBoard.h"
#include "turns/BattleHooks.h"
#include "turns/UnitEffects.h"

namespace game::test {
namespace {

// Placement of single units on tile 37 (column 3, row 2) of a battle's board: the
// container at the tile's bottom centre (175, 150), the bar at its bottom-left corner
// (150, 150). Units are put on the board and then placed, as a summon places them.
class UnitPlacementTest : public BattleBoard {
protected:
    using S = UnitSlot;
    static constexpr int kTile = 37;

    UnitPlacementTest() : BattleBoard({.pastTheQueue = 0.5}) {}
    void SetUp() override {
        BattleBoard::SetUp();
        store().data().set("actioneffectoff", false);
    }

    // A monster of the usual shape: 5 of 8 HP, attack 3 at range 1, 2 shield, 2 of 3 actions.
    static core::Value monster(const Slots& extra = {}) {
        Slots all{{S::hp, 5},     {S::maxHp, 8},   {S::defence, 1}, {S::attack, 3},       {S::range, 1},
                  {S::shield, 2}, {S::canMove, true}, {S::worth, 4}, {S::actionPoints, 2}, {S::maxActionPoints, 3}};
        all.insert(all.end(), extra.begin(), extra.end());
        return record("mob001", all);
    }
    static core::Value building(const char* picture = "build002") {
        return record(picture, {{S::hp, 10}, {S::maxHp, 10}, {S::defence, 2}, {S::attack, 2}, {S::range, 2},
                                {S::shield, 0}, {S::actionPoints, 1}, {S::maxActionPoints, 1}});
    }
    static core::Value hero(const Slots& extra = {}) {
        Slots all{{S::hp, 4}, {S::maxHp, 4}, {S::attack, 2}};
        all.insert(all.end(), extra.begin(), extra.end());
        return record("mob104", all);
    }
    void place(int kind, int index, bool dropIn = false) {
        board().placeUnit(sparr, sysinfo, img, kind, index, dropIn);
    }
    // A unit's picture, named as the board names it: the part, then the unit's index.
    static std::string key(const std::string& part, int index) { return part + std::to_string(index); }
    // A picture's place inside its parent, in design pixels.
    std::pair<double, double> at(const std::string& key) const {
        return {img.at(key).x() / sysinfo.scale, img.at(key).y() / sysinfo.scale};
    }
    std::pair<double, double> numberAt(const std::string& key) const {
        return {sparr.at(key).x() / sysinfo.scale, sparr.at(key).y() / sysinfo.scale};
    }
    std::string glyph(const std::string& widget) { return (*img.glyphs(widget))[0]->textureName(); }
    double playerPower() const { return decode(battleRecord().get(BR::playerPower)); }
    bool visible(const std::string& key) const { return img.at(key).visible(); }
};

TEST_F(UnitPlacementTest, AMonsterStandsOnItsTileWithEveryPartInPlace) {
    const double before = playerPower();
    const int plain = put(UnitKind::mob, kTile, monster());
    const int raised = put(UnitKind::mob, kTile, monster({{S::boss, true}, {S::attackRaised, true}}));
    place(UnitKind::mob, plain);
    place(UnitKind::mob, raised);
    EXPECT_DOUBLE_EQ(sparr.at(key("mobstage", plain)).x() / 1.5, 175);
    EXPECT_DOUBLE_EQ(sparr.at(key("mobstage", plain)).y() / 1.5, 150);
    EXPECT_DOUBLE_EQ(sparr.at(key("mobinfostage", plain)).x() / 1.5, 150);
    EXPECT_DOUBLE_EQ(sparr.at(key("mobinfostage", plain)).y() / 1.5, 150);
    const std::pair<const char*, std::pair<double, double>> parts[] = {
        {"mob", {-25, -50}},     {"mobyun", {0, -45}}, {"mobyunb", {0, -45}}, {"mobkun", {-25, -50}},
        {"mobdu", {14, -50}},    {"mobhuo", {14, -40}}, {"mobbossicon", {-25, -25}},
        {"mobatktype", {0, -15}}, {"mob-", {12, -14}}};
    for (const auto& [part, place] : parts) EXPECT_EQ(at(key(part, plain)), place) << part;
    EXPECT_EQ(numberAt(key("mobatknum", plain)), std::make_pair(8.0, -14.0));
    EXPECT_EQ(numberAt(key("mobdefnum", plain)), std::make_pair(15.0, -14.0));
    EXPECT_EQ(textureOf(key("mob", plain)), "mob001");
    EXPECT_EQ(textureOf(key("mobatktype", plain)), "icon013");
    EXPECT_EQ(glyph(key("mobatknum", plain)), "num3w");
    EXPECT_EQ(glyph(key("mobdefnum", plain)), "num1w");
    EXPECT_EQ(glyph(key("mobatknum", raised)), "num3g") << "a raised attack is green";
    EXPECT_EQ(glyph(key("mobdefnum", raised)), "num1w");
    EXPECT_LT(img.at(key("mobbossicon", plain)).height(), 1) << "no boss mark without the boss flag";
    EXPECT_GT(img.at(key("mobbossicon", raised)).height(), 1);
    EXPECT_TRUE(sparr.at(key("mobinfostage", plain)).isFlattened());
    EXPECT_EQ(sparr.at(key("mobinfostage", plain)).numChildren(), 4 + 8 + 12 + 3);
    EXPECT_EQ(playerPower(), before + 8) << "both monsters' worth";
}

// With 13 HP pips there is one row; from 14 the first 13 move up and the rest start
// again at x 8, and the numbers and action pips move up with them.
TEST_F(UnitPlacementTest, PipRowsForTwoSizesOfHp) {
    struct Case {
        int maxHp;
        int pip;
        double x, y;
    };
    const Case cases[] = {{13, 0, 8, -6},    {13, 12, 44, -6},  {14, 0, 8, -10},  {14, 12, 44, -10},
                          {14, 13, 8, -6},   {30, 29, 56, -6}};
    for (const Case& c : cases) {
        level(1);
        const int m = put(UnitKind::mob, kTile, monster({{S::maxHp, c.maxHp}, {S::hp, c.maxHp}}));
        place(UnitKind::mob, m);
        const bool tall = c.maxHp > 13;
        EXPECT_EQ(at(key("mobhp", m) + "num" + std::to_string(c.pip)), std::make_pair(c.x, c.y)) << c.maxHp << " " << c.pip;
        EXPECT_EQ(numberAt(key("mobatknum", m)).second, tall ? -18 : -14) << c.maxHp;
        EXPECT_EQ(at(key("mobaction", m) + "num2"), std::make_pair(27.0, tall ? -14.0 : -10.0)) << c.maxHp;
        EXPECT_EQ(at(key("mobblock", m) + "num11"), std::make_pair(33.0, -50.0));
        EXPECT_FALSE(img.has(key("mobhp", m) + "num" + std::to_string(c.maxHp))) << c.maxHp;
    }
}

TEST_F(UnitPlacementTest, AttackTypeAndShownNumbersFollowTheRecord) {
    struct Case {
        double attack;
        int range;
        const char* icon;
        const char* glyph;
    };
    const Case cases[] = {{0, 2, "icon020", "num0w"}, {0.5, 3, "icon020", "num0w"}, {2, 2, "icon014", "num2w"},
                          {3, 3, "icon015", "num3w"}, {12, 1, "icon013", "num9w"}, {-2, 1, "icon013", "num2r"}};
    for (const Case& c : cases) {
        level(1);
        const int m = put(UnitKind::mob, kTile, monster({{S::attack, c.attack}, {S::range, c.range}}));
        place(UnitKind::mob, m);
        EXPECT_EQ(textureOf(key("mobatktype", m)), c.icon) << c.attack;
        EXPECT_EQ(glyph(key("mobatknum", m)), c.glyph) << c.attack;
    }
}

TEST_F(UnitPlacementTest, BuildingsHaveBarsButNoStatusAndGravesNeither) {
    const double before = playerPower();
    const int built = put(UnitKind::building, kTile, building());
    const int grave = put(UnitKind::grave, 38, record("build016", {}));
    const int ruin = put(UnitKind::neutral, 39, record("build009", {{S::maxHp, 5}, {S::attack, 1}}));
    place(UnitKind::building, built);
    place(UnitKind::grave, grave);
    place(UnitKind::neutral, ruin);
    EXPECT_FALSE(img.has(key("buildingyun", built)));
    EXPECT_FALSE(img.has(key("buildingbossicon", built)));
    EXPECT_TRUE(img.has(key("buildinghp", built) + "num9"));
    EXPECT_TRUE(img.has(key("buildingaction", built) + "num0"));
    EXPECT_EQ(sparr.at(key("deadherostage", grave)).numChildren(), 1);
    EXPECT_EQ(sparr.at(key("deadheroinfostage", grave)).numChildren(), 0);
    EXPECT_EQ(sparr.at(key("neutralbuildinginfostage", ruin)).numChildren(), 0);
    EXPECT_FALSE(img.has(key("mobaction", built) + "num0")) << "a building's pips are its own";
    // No worth counted for buildings, and an entry that is no record places nothing.
    const core::Value mobs = sysinfo.runState.get(UnitKind::mob);
    const int none = static_cast<int>(mobs.length());
    mobs.push(-1);
    place(UnitKind::mob, none);
    EXPECT_FALSE(sparr.has(key("mobstage", none)));
    EXPECT_EQ(playerPower(), before);
}

// A watchtower that stands as a landmark of neither side's keeps its picture's name yet
// wears the ruin's grey block, drawn from the game's own look tables; the player's own
// watchtower keeps the player's blue arch.
TEST_F(UnitPlacementTest, ANeutralWatchtowerWearsTheNeutralLookUnderItsOwnName) {
    sysinfo.textures = std::make_shared<platform::TextureSource>(platform::AssetFolder(UMBRAFOLD_SOURCE_ASSETS),
                                                                 "eng", nullptr, nullptr, core::ErrorSink{});
    const int tower = put(UnitKind::neutral, 39, record("build000", {{S::maxHp, 8}, {S::attack, 1}}));
    const int ruin = put(UnitKind::neutral, 41, record("build009", {{S::maxHp, 5}, {S::attack, 1}}));
    const int ours = put(UnitKind::building, kTile, building("build000"));
    place(UnitKind::neutral, tower);
    place(UnitKind::neutral, ruin);
    place(UnitKind::building, ours);
    const auto neutralLook = img.as<platform::Image>(key("neutralbuilding", tower)).texture();
    const auto ruinLook = img.as<platform::Image>(key("neutralbuilding", ruin)).texture();
    const auto ourLook = img.as<platform::Image>(key("building", ours)).texture();
    EXPECT_EQ(neutralLook->name(), "build000");
    EXPECT_EQ(ourLook, sysinfo.textures->getTexture("build000"));
    EXPECT_EQ(ruinLook, sysinfo.textures->getTexture("build009")) << "a ruin is neutral in its own look";
    ASSERT_NE(neutralLook, ourLook);
    // The body beside the symbol, above the caption.
    const auto body = [](const platform::Texture& texture) {
        platform::Pixels pixels = texture.pixels();
        return platform::PixelPainter(pixels).at(7, 12);
    };
    EXPECT_EQ(body(*neutralLook), body(*ruinLook)) << "the ruin's grey";
    EXPECT_NE(body(*neutralLook), body(*ourLook));
}

// A drop-in falls 100 design pixels in 0.3 s, then the dust rises; with effects off
// it still falls, without dust.
TEST_F(UnitPlacementTest, ADropInFallsThenRaisesDust) {
    for (bool effectsOff : {true, false}) {
        level(1);
        ASSERT_EQ(sysinfo.effects->snum(), 0) << "the start's own dust has settled";
        store().data().set("actioneffectoff", effectsOff);
        const int m = put(UnitKind::mob, kTile, monster());
        place(UnitKind::mob, m, true);
        EXPECT_DOUBLE_EQ(sparr.at(key("mobstage", m)).y() / 1.5, 50);
        EXPECT_DOUBLE_EQ(sparr.at(key("mobinfostage", m)).y() / 1.5, 50);
        frames(18);
        EXPECT_NEAR(sparr.at(key("mobstage", m)).y() / 1.5, 150, 1e-6);
        EXPECT_NEAR(sparr.at(key("mobinfostage", m)).y() / 1.5, 150, 1e-6);
        frames(2);
        EXPECT_EQ(sysinfo.effects->snum() > 0, !effectsOff) << effectsOff;
    }
}

// The ticker reads the live record every frame while the unit is under a status; under
// none it sleeps until whatever puts one on wakes it.
TEST_F(UnitPlacementTest, StatusIconsFollowTheCounters) {
    const int m = put(UnitKind::mob, kTile, monster());
    place(UnitKind::mob, m);
    frames(1);
    for (const char* icon : {"mobyun", "mobyunb", "mobkun", "mobdu", "mobhuo"}) EXPECT_FALSE(visible(key(icon, m))) << icon;
    EXPECT_FALSE(img.at(key("mobyun", m)).hasEventListener("enterFrame")) << "a unit under no status costs no frame";

    const core::Value state = unitAt(UnitKind::mob, m).get(UnitKey::state);
    state.set(UnitKey::poison, 2);
    state.set(UnitKey::burn, 1);
    state.set(UnitKey::bind, 0);
    state.set(UnitKey::stun, 1);
    board().wakeStatusTicker(UnitKind::mob, m);
    frames(2);
    for (const char* icon : {"mobdu", "mobhuo", "mobkun", "mobyun", "mobyunb"}) EXPECT_TRUE(visible(key(icon, m))) << icon;
    EXPECT_DOUBLE_EQ(img.at(key("mobdu", m)).y() / 1.5, -50);
    EXPECT_DOUBLE_EQ(img.at(key("mobhuo", m)).y() / 1.5, -40);
    EXPECT_NEAR(img.at(key("mobyun", m)).rotation(), 20 * std::numbers::pi / 180, 1e-9);
    EXPECT_NEAR(img.at(key("mobyunb", m)).rotation(), 200 * std::numbers::pi / 180, 1e-9);

    state.set(UnitKey::poison, core::Value());  // the poison wears off: the fire moves up
    state.set(UnitKey::stun, UnitKey::stunFree);
    frames(1);
    EXPECT_FALSE(visible(key("mobdu", m)));
    EXPECT_DOUBLE_EQ(img.at(key("mobhuo", m)).y() / 1.5, -50);
    EXPECT_FALSE(visible(key("mobyun", m)));
    EXPECT_NEAR(img.at(key("mobyun", m)).rotation(), 20 * std::numbers::pi / 180, 1e-9) << "the spin holds while hidden";

    // Once the entry is no record the ticker lets go, and does not come back for a new one.
    sysinfo.runState.get(UnitKind::mob).set(m, -1);
    frames(1);
    EXPECT_FALSE(img.at(key("mobyun", m)).hasEventListener("enterFrame"));
    board().wakeStatusTicker(UnitKind::mob, m);
    EXPECT_FALSE(img.at(key("mobyun", m)).hasEventListener("enterFrame")) << "waking one that let go";
}

// A sleeping ticker wakes for the hit that poisons its unit: the poison shows from the
// next frame, as it did while every ticker read its record each frame.
TEST_F(UnitPlacementTest, AHitThatPoisonsWakesTheTickerOfTheUnitItStruck) {
    const int m = put(UnitKind::mob, kTile, monster());
    const int h = put(UnitKind::hero, 38, hero({{UnitEffects::Passive::venom, 2}}));
    place(UnitKind::mob, m);
    place(UnitKind::hero, h);
    frames(1);
    ASSERT_FALSE(img.at(key("mobyun", m)).hasEventListener("enterFrame"));
    BattleHooks().onHit(sparr, sysinfo, img, m, UnitKind::mob, UnitKind::hero, h, 0);
    ASSERT_TRUE(unitAt(UnitKind::mob, m).get(UnitKey::state).get(UnitKey::poison).isPresent()) << "the hit poisoned the monster";
    frames(1);
    EXPECT_TRUE(visible(key("mobdu", m)));
}

TEST_F(UnitPlacementTest, TickersStopWhenAskedAndForABattleThatIsGone) {
    const int m = put(UnitKind::mob, kTile, monster());
    const int h = put(UnitKind::hero, 38, hero());
    place(UnitKind::mob, m);
    place(UnitKind::hero, h);
    board().tickersStopped = true;
    frames(1);
    EXPECT_FALSE(img.at(key("mobyun", m)).hasEventListener("enterFrame"));
    board().tickersStopped = false;
    place(UnitKind::mob, m);
    ++sysinfo.battleFlow->battleGeneration;
    unitAt(UnitKind::mob, m).get(UnitKey::state).set(UnitKey::stun, 1);
    frames(1);
    EXPECT_DOUBLE_EQ(img.at(key("mobyun", m)).rotation(), 0) << "a ticker of an older battle changes nothing";
    EXPECT_FALSE(img.at(key("mobyun", m)).hasEventListener("enterFrame"));
}

}  // namespace
}  // namespace game::test
