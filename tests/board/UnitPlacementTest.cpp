#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "board/BoardFixture.h"
#include "platform/display/Image.h"
#include "platform/texture/PixelPainter.h"
#include "platform/texture/TextureSource.h"
#include "turns/BattleHooks.h"
#include "turns/UnitEffects.h"

namespace game::test {
namespace {

// Placement of single units on tile 37 (column 3, row 2): the container at the
// tile's bottom centre (175, 150), the bar at its bottom-left corner (150, 150).
class UnitPlacementTest : public BoardFixture {
protected:
    void place(int kind, int index, bool dropIn = false) {
        board().placeUnit(sparr, sysinfo, img, kind, index, dropIn);
    }
    // A picture's place inside its parent, in design pixels.
    std::pair<double, double> at(const std::string& key) const {
        return {img.at(key).x() / sysinfo.scale, img.at(key).y() / sysinfo.scale};
    }
    std::pair<double, double> numberAt(const std::string& key) const {
        return {sparr.at(key).x() / sysinfo.scale, sparr.at(key).y() / sysinfo.scale};
    }
    std::string glyph(const std::string& widget) { return (*img.glyphs(widget))[0]->textureName(); }
};

TEST_F(UnitPlacementTest, AMonsterStandsOnItsTileWithEveryPartInPlace) {
    put(UnitKind::mob, monster(37));
    put(UnitKind::mob, monster(37, {{S::boss, true}, {S::attackRaised, true}}));
    place(UnitKind::mob, 0);
    place(UnitKind::mob, 1);
    EXPECT_DOUBLE_EQ(sparr.at("mobstage0").x() / 1.5, 175);
    EXPECT_DOUBLE_EQ(sparr.at("mobstage0").y() / 1.5, 150);
    EXPECT_DOUBLE_EQ(sparr.at("mobinfostage0").x() / 1.5, 150);
    EXPECT_DOUBLE_EQ(sparr.at("mobinfostage0").y() / 1.5, 150);
    const std::pair<const char*, std::pair<double, double>> parts[] = {
        {"mob0", {-25, -50}},     {"mobyun0", {0, -45}}, {"mobyunb0", {0, -45}}, {"mobkun0", {-25, -50}},
        {"mobdu0", {14, -50}},    {"mobhuo0", {14, -40}}, {"mobbossicon0", {-25, -25}},
        {"mobatktype0", {0, -15}}, {"mob-0", {12, -14}}};
    for (const auto& [key, place] : parts) EXPECT_EQ(at(key), place) << key;
    EXPECT_EQ(numberAt("mobatknum0"), std::make_pair(8.0, -14.0));
    EXPECT_EQ(numberAt("mobdefnum0"), std::make_pair(15.0, -14.0));
    EXPECT_EQ(textureOf("mob0"), "mob001");
    EXPECT_EQ(textureOf("mobatktype0"), "icon013");
    EXPECT_EQ(glyph("mobatknum0"), "num3w");
    EXPECT_EQ(glyph("mobdefnum0"), "num1w");
    EXPECT_EQ(glyph("mobatknum1"), "num3g") << "a raised attack is green";
    EXPECT_EQ(glyph("mobdefnum1"), "num1w");
    EXPECT_LT(img.at("mobbossicon0").height(), 1) << "no boss mark without slot 88";
    EXPECT_GT(img.at("mobbossicon1").height(), 1);
    EXPECT_TRUE(sparr.at("mobinfostage0").isFlattened());
    EXPECT_EQ(sparr.at("mobinfostage0").numChildren(), 4 + 8 + 12 + 3);
    EXPECT_EQ(decode(battle().get(BR::playerPower)), 8) << "both monsters' worth";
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
        newRun();
        put(UnitKind::mob, monster(37, {{S::maxHp, c.maxHp}, {S::hp, c.maxHp}}));
        place(UnitKind::mob, 0);
        const bool tall = c.maxHp > 13;
        EXPECT_EQ(at("mobhp0num" + std::to_string(c.pip)), std::make_pair(c.x, c.y)) << c.maxHp << " " << c.pip;
        EXPECT_EQ(numberAt("mobatknum0").second, tall ? -18 : -14) << c.maxHp;
        EXPECT_EQ(at("mobaction0num2"), std::make_pair(27.0, tall ? -14.0 : -10.0)) << c.maxHp;
        EXPECT_EQ(at("mobblock0num11"), std::make_pair(33.0, -50.0));
        EXPECT_FALSE(img.has("mobhp0num" + std::to_string(c.maxHp))) << c.maxHp;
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
        newRun();
        put(UnitKind::mob, monster(37, {{S::attack, c.attack}, {S::range, c.range}}));
        place(UnitKind::mob, 0);
        EXPECT_EQ(textureOf("mobatktype0"), c.icon) << c.attack;
        EXPECT_EQ(glyph("mobatknum0"), c.glyph) << c.attack;
    }
}

TEST_F(UnitPlacementTest, BuildingsHaveBarsButNoStatusAndGravesNeither) {
    put(UnitKind::building, building(37));
    put(UnitKind::grave, unit(38, {{S::texture, "build016"}}, false));
    put(UnitKind::neutral, unit(39, {{S::texture, "build009"}, {S::maxHp, 5}, {S::attack, 1}}, false));
    place(UnitKind::building, 0);
    place(UnitKind::grave, 0);
    place(UnitKind::neutral, 0);
    EXPECT_FALSE(img.has("buildingyun0"));
    EXPECT_FALSE(img.has("buildingbossicon0"));
    EXPECT_TRUE(img.has("buildinghp0num9"));
    EXPECT_TRUE(img.has("buildingaction0num0"));
    EXPECT_EQ(sparr.at("deadherostage0").numChildren(), 1);
    EXPECT_EQ(sparr.at("deadheroinfostage0").numChildren(), 0);
    EXPECT_EQ(sparr.at("neutralbuildinginfostage0").numChildren(), 0);
    EXPECT_FALSE(img.has("mobaction0num0"));
    // No worth counted for buildings, and an entry that is no record places nothing.
    put(UnitKind::mob, -1);
    place(UnitKind::mob, 0);
    EXPECT_FALSE(sparr.has("mobstage0"));
    EXPECT_EQ(decode(battle().get(BR::playerPower)), 0);
}

// A watchtower that stands as a landmark of neither side's keeps its picture's name yet
// wears the ruin's grey block, drawn from the game's own look tables; the player's own
// watchtower keeps the player's blue arch.
TEST_F(UnitPlacementTest, ANeutralWatchtowerWearsTheNeutralLookUnderItsOwnName) {
    sysinfo.textures = std::make_shared<platform::TextureSource>(platform::AssetFolder(UMBRAFOLD_SOURCE_ASSETS),
                                                                 "eng", nullptr, nullptr, core::ErrorSink{});
    put(5, unit(39, {{0, "build000"}, {2, 8}, {7, 1}}, false));
    put(5, unit(41, {{0, "build009"}, {2, 5}, {7, 1}}, false));
    put(3, building(37, "build000"));
    place(5, 0);
    place(5, 1);
    place(3, 0);
    const auto neutral = img.as<platform::Image>("neutralbuilding0").texture();
    const auto ruin = img.as<platform::Image>("neutralbuilding1").texture();
    const auto ours = img.as<platform::Image>("building0").texture();
    EXPECT_EQ(neutral->name(), "build000");
    EXPECT_EQ(ours, sysinfo.textures->getTexture("build000"));
    EXPECT_EQ(ruin, sysinfo.textures->getTexture("build009")) << "a ruin is neutral in its own look";
    ASSERT_NE(neutral, ours);
    // The body beside the symbol, above the caption.
    const auto body = [](const platform::Texture& texture) {
        platform::Pixels pixels = texture.pixels();
        return platform::PixelPainter(pixels).at(7, 12);
    };
    EXPECT_EQ(body(*neutral), body(*ruin)) << "the ruin's grey";
    EXPECT_NE(body(*neutral), body(*ours));
}

// A drop-in falls 100 design pixels in 0.3 s, then the dust rises; with effects off
// it still falls, without dust.
TEST_F(UnitPlacementTest, ADropInFallsThenRaisesDust) {
    for (bool effectsOff : {true, false}) {
        newRun();
        sparr.at("Peoplestage").removeChildren();
        store().data().set("actioneffectoff", effectsOff);
        put(UnitKind::mob, monster(37));
        place(UnitKind::mob, 0, true);
        EXPECT_DOUBLE_EQ(sparr.at("mobstage0").y() / 1.5, 50);
        EXPECT_DOUBLE_EQ(sparr.at("mobinfostage0").y() / 1.5, 50);
        frames(18);
        EXPECT_NEAR(sparr.at("mobstage0").y() / 1.5, 150, 1e-6);
        EXPECT_NEAR(sparr.at("mobinfostage0").y() / 1.5, 150, 1e-6);
        frames(2);
        EXPECT_EQ(sysinfo.effects->snum() > 0, !effectsOff) << effectsOff;
    }
}

// The ticker reads the live record every frame while the unit is under a status; under
// none it sleeps until whatever puts one on wakes it.
TEST_F(UnitPlacementTest, StatusIconsFollowTheCounters) {
    put(UnitKind::mob, monster(37));
    place(UnitKind::mob, 0);
    frames(1);
    for (const char* icon : {"mobyun0", "mobyunb0", "mobkun0", "mobdu0", "mobhuo0"}) EXPECT_FALSE(shown(icon)) << icon;
    EXPECT_FALSE(img.at("mobyun0").hasEventListener("enterFrame")) << "a unit under no status costs no frame";

    const core::Value state = entry(UnitKind::mob, 0).get("state");
    state.set(1, 2);  // poisoned
    state.set(2, 1);  // burning
    state.set(3, 0);  // bound
    state.set(0, 1);  // stunned
    board().wakeStatusTicker(0, 0);
    frames(2);
    EXPECT_TRUE(shown("mobdu0") && shown("mobhuo0") && shown("mobkun0") && shown("mobyun0") && shown("mobyunb0"));
    EXPECT_DOUBLE_EQ(img.at("mobdu0").y() / 1.5, -50);
    EXPECT_DOUBLE_EQ(img.at("mobhuo0").y() / 1.5, -40);
    EXPECT_NEAR(img.at("mobyun0").rotation(), 20 * std::numbers::pi / 180, 1e-9);
    EXPECT_NEAR(img.at("mobyunb0").rotation(), 200 * std::numbers::pi / 180, 1e-9);

    state.set(1, core::Value());  // the poison wears off: the fire moves up
    state.set(0, 2);
    frames(1);
    EXPECT_FALSE(shown("mobdu0"));
    EXPECT_DOUBLE_EQ(img.at("mobhuo0").y() / 1.5, -50);
    EXPECT_FALSE(shown("mobyun0"));
    EXPECT_NEAR(img.at("mobyun0").rotation(), 20 * std::numbers::pi / 180, 1e-9) << "the spin holds while hidden";

    // Once the entry is no record the ticker lets go, and does not come back for a new one.
    sysinfo.runState.get(UnitKind::mob).set(0, -1);
    frames(1);
    EXPECT_FALSE(img.at("mobyun0").hasEventListener("enterFrame"));
    board().wakeStatusTicker(0, 0);
    EXPECT_FALSE(img.at("mobyun0").hasEventListener("enterFrame")) << "waking one that let go";
}

// A sleeping ticker wakes for the hit that poisons its unit: the poison shows from the
// next frame, as it did while every ticker read its record each frame.
TEST_F(UnitPlacementTest, AHitThatPoisonsWakesTheTickerOfTheUnitItStruck) {
    put(UnitKind::mob, monster(37));
    put(UnitKind::hero, unit(38, {{S::texture, "mob104"}, {S::hp, 4}, {S::maxHp, 4}, {S::attack, 2}, {UnitEffects::Passive::venom, 2}}));
    place(UnitKind::mob, 0);
    place(UnitKind::hero, 0);
    frames(1);
    ASSERT_FALSE(img.at("mobyun0").hasEventListener("enterFrame"));
    BattleHooks().onHit(sparr, sysinfo, img, 0, 0, 1, 0, 0);
    ASSERT_TRUE(entry(UnitKind::mob, 0).get("state").get(1).isPresent()) << "the hit poisoned the monster";
    frames(1);
    EXPECT_TRUE(shown("mobdu0"));
}

TEST_F(UnitPlacementTest, TickersStopWhenAskedAndForABattleThatIsGone) {
    put(UnitKind::mob, monster(37));
    put(UnitKind::hero, unit(38, {{S::texture, "mob104"}, {S::hp, 4}, {S::maxHp, 4}}));
    place(UnitKind::mob, 0);
    place(UnitKind::hero, 0);
    board().tickersStopped = true;
    frames(1);
    EXPECT_FALSE(img.at("mobyun0").hasEventListener("enterFrame"));
    board().tickersStopped = false;
    place(UnitKind::mob, 0);
    ++sysinfo.battleFlow->battleGeneration;
    entry(UnitKind::mob, 0).get("state").set(0, 1);
    frames(1);
    EXPECT_DOUBLE_EQ(img.at("mobyun0").rotation(), 0) << "a ticker of an older battle changes nothing";
    EXPECT_FALSE(img.at("mobyun0").hasEventListener("enterFrame"));
}

}  // namespace
}  // namespace game::test
