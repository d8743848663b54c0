/*
 * Buys and resets skill levels through taps on the upgrade panel and checks that gems and levels
 * agree in the working data, the saved copy and on disk. A typical test opens the unit list, taps
 * a tile, lets the slide settle and then acts on the panel; the reset goes through a separate
 * question with yes and close. Stored levels, costs and maxima are encoded numbers, so the helpers
 * encode and decode them at the edge. Several tests also pin what must not change, such as a
 * maximum level or a unit that is not owned.
 */
#include "screens/progress/SkillUpgradePanel.h"

#include <gtest/gtest.h>

#include <string>

#include "basedata/RuleConstants.h"
#include "basedata/UnitSlot.h"
#include "data/DataManager.h"
#include "platform/display/Container.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/ProgressGame.h"
#include "screens/progress/UnitListScreen.h"

namespace game::test {
namespace {

// The panel reached as a player reaches it: the unit list, then a unit's tile.
class SkillUpgradePanelTest : public ProgressGame {
protected:
    MenuFlow& menu() { return *sysinfo().menuFlow; }
    void openUnitList() {
        menu().unitListScreen->open(sparr(), sysinfo(), img());
        settle();
    }
    void openPanelOf(const std::string& tile) {
        openUnitList();
        tap(tile);
        settle();
    }
    double bossLevel(int skill) { return decode(working(L::bosses).get(0).get(skill)); }
    // The level is the one the unit has now: the price of going from level n to n + 1 stands at
    // index n.
    double bossCost(int skill, int level) {
        return decode(sysinfo().data->bossSkillCost.get(0).get(skill).get(level));
    }
    double bossMax(int skill) { return decode(sysinfo().data->bossSkillMax.get(0).get(skill)); }
    // Replaces the whole entry of boss 0, so the list has to name the levels of all four skills;
    // they are given plain and encoded here.
    void setBossLevels(std::initializer_list<double> levels) {
        core::Value list = core::Value::array();
        for (double level : levels) list.push(encode(level));
        give(L::bosses, 0, list);
    }
    // The passing messages of that text image on a layer: each a picture in a body of its own.
    int messages(const char* layer, const char* texture) {
        int count = 0;
        for (const auto& child : sparr().at(layer).children()) {
            const auto* body = dynamic_cast<const platform::Container*>(child.get());
            if (!body) continue;
            for (const auto& picture : body->children()) count += picture->textureName() == texture;
        }
        return count;
    }
    // The three copies are compared one by one, so a purchase that reached memory but not the save
    // is told apart in the output.
    void expectEveryCopy(const Copies& c, double value, const std::string& what) {
        EXPECT_EQ(c.working, value) << what << " in memory";
        EXPECT_EQ(c.saved, value) << what << " in playdata";
        EXPECT_EQ(c.disk, value) << what << " on disk";
    }
};

TEST_F(SkillUpgradePanelTest, ABoughtLevelIsPaidSavedInBothCopiesAndShown) {
    giveGems(100);
    setBossLevels({0, 0, 0, 0});
    openPanelOf("upgraboss0");
    ASSERT_TRUE(sparr().at(SkillUpgradePanel::kLayer).visible());
    EXPECT_TRUE(shows("upgrade2stagetype", "mob001"));
    EXPECT_TRUE(shows("upskillname0", "mob001n1"));
    EXPECT_TRUE(shows("upskillinfo2", "mob001p3"));
    EXPECT_TRUE(shows("upskillinfoup3", "mob001i4"));
    EXPECT_EQ(number("upskilllv0"), "0");
    EXPECT_EQ(number("upskilltotlv0"), std::to_string(static_cast<int>(bossMax(0))));
    EXPECT_EQ(number("upskillcost0"), std::to_string(static_cast<int>(bossCost(0, 0))));

    const double price = bossCost(0, 0);
    tap("upskill0");
    expectEveryCopy(copies(L::scalars, L::firstCurrency), 100 - price, "gems");
    expectEveryCopy(copies(L::bosses, 0, 0), rule::skillLevelStep, "the level");
    EXPECT_EQ(number("upskilllv0"), "1");
    EXPECT_EQ(number("upskillcost0"), std::to_string(static_cast<int>(bossCost(0, 1))));
    EXPECT_EQ(number("upgrade2stagezuannum"), std::to_string(static_cast<int>(100 - price)));
    EXPECT_EQ(number("upgradestagezuan"), std::to_string(static_cast<int>(100 - price))) << "the list beneath";
    // The derived unit data holds plain levels, unlike the saved entry, so this one is read
    // without decode.
    EXPECT_EQ(sysinfo().data->bosses.get(0).get(UnitSlot::skillLevels).get(0).toNumber(), 1) << "derived again";
    EXPECT_EQ(number("upgrade2stagenum0"),
              std::to_string(static_cast<int>(decode(sysinfo().data->bosses.get(0).get(UnitSlot::hp)))));
}

TEST_F(SkillUpgradePanelTest, TooFewGemsChangeNothingAndSaySoWhileJustEnoughSpendsTheLastGem) {
    setBossLevels({0, 0, 0, 0});
    const double price = bossCost(0, 0);
    // One gem short is the nearest failing balance and the exact price the nearest passing one,
    // which pins the comparison at price <= gems.
    giveGems(price - 1);
    openPanelOf("upgraboss0");
    tap("upskill0");
    expectEveryCopy(copies(L::scalars, L::firstCurrency), price - 1, "gems");
    expectEveryCopy(copies(L::bosses, 0, 0), 0, "the level");
    EXPECT_EQ(messages(SkillUpgradePanel::kLayer, "info215"), 1);

    // The balance changes while the panel is open, so the next tap has to read the current gems
    // and not those of the opening.
    giveGems(price);
    tap("upskill0");
    expectEveryCopy(copies(L::scalars, L::firstCurrency), 0, "gems");
    expectEveryCopy(copies(L::bosses, 0, 0), 1, "the level");
}

TEST_F(SkillUpgradePanelTest, TheLastLevelTurnsThePurchaseOffAndNothingIsSoldBeyondIt) {
    const double maximum = bossMax(0);
    // Starts one purchase away from the maximum, so a single tap reaches the limit and the button
    // can be seen both enabled and disabled.
    setBossLevels({maximum - 1, 0, 0, 0});
    giveGems(500);
    openPanelOf("upgraboss0");
    EXPECT_TRUE(enabled("upskill0"));
    tap("upskill0");
    expectEveryCopy(copies(L::bosses, 0, 0), maximum, "the level");
    EXPECT_FALSE(enabled("upskill0"));
    EXPECT_EQ(number("upskillcost0"), "--");
    EXPECT_EQ(number("upskilllv0"), number("upskilltotlv0"));
    EXPECT_TRUE(enabled("upskill1")) << "the other skills are not affected";

    const double left = gems();
    trigger("upskill0");  // past the disabled button: the purchase looks again
    expectEveryCopy(copies(L::scalars, L::firstCurrency), left, "gems");
    expectEveryCopy(copies(L::bosses, 0, 0), maximum, "the level");
}

TEST_F(SkillUpgradePanelTest, MonsterThirteenBuysItsMiddleSkillsInItsCompanionEntry) {
    const DataManager& data = *sysinfo().data;
    // Both entries begin with the levels of the start table; copies are given so that the purchase
    // cannot alter the table.
    give(L::monsters, 13, data.mobSkillStart.get(13).deepCopy());
    give(L::monsters, rule::companionEntry, data.mobSkillStart.get(rule::companionEntry).deepCopy());
    giveGems(100);
    openPanelOf("upgramob16");  // the unit list's tile 16 is monster 13
    EXPECT_TRUE(shows("upgrade2stagetype", "mob017"));
    EXPECT_TRUE(shows("upskillname1", "mob017n2")) << "its own pictures";
    // Skill 1 is one of the middle skills: its level and price come from the companion entry, and
    // the level also picks the price.
    const double companionLevel = decode(working(L::monsters).get(rule::companionEntry).get(1));
    const double price =
        decode(data.mobSkillCost.get(rule::companionEntry).get(1).get(static_cast<int>(companionLevel)));
    const double ownLevel = decode(working(L::monsters).get(13).get(1));
    tap("upskill1");
    expectEveryCopy(copies(L::monsters, rule::companionEntry, 1), companionLevel + 1, "the companion's level");
    EXPECT_EQ(decode(working(L::monsters).get(13).get(1)), ownLevel);
    EXPECT_EQ(gems(), 100 - price);
}

TEST_F(SkillUpgradePanelTest, PreviewShowsTheBaseUnitAndSellsNothing) {
    giveGems(100);
    const DataManager& data = *sysinfo().data;
    // Opened directly, without the list: 16 is the unit, false says it is no boss and true asks
    // for the preview.
    menu().skillUpgradePanel->open(sparr(), sysinfo(), img(), 16, false, true);
    settle();
    for (int skill = 0; skill < 4; ++skill) {
        const std::string s = std::to_string(skill);
        EXPECT_FALSE(enabled("upskill" + s));
        EXPECT_EQ(number("upskilllv" + s), "0");
        EXPECT_EQ(number("upskillcost" + s), "--");
        EXPECT_EQ(number("upskilltotlv" + s),
                  std::to_string(static_cast<int>(decode(data.mobSkillMax.get(16).get(skill)))));
    }
    EXPECT_FALSE(enabled("upgrade2stagereset"));
    EXPECT_EQ(number("upgrade2stagenum0"),
              std::to_string(static_cast<int>(decode(data.mobBase.get(16).get(UnitSlot::hp)))));
    // The trigger goes past the disabled button, so the sale itself must refuse; neither a loss of
    // gems nor an entry for monster 16 may result.
    trigger("upskill0");
    EXPECT_EQ(gems(), 100);
    EXPECT_FALSE(working(L::monsters).get(16).isPresent());
    tap("upgrade2stageclose");
    settle();
    EXPECT_FALSE(sparr().at(SkillUpgradePanel::kLayer).visible());
}

TEST_F(SkillUpgradePanelTest, ASecondOpeningOfAShowingPanelHooksNothingMore) {
    setBossLevels({0, 0, 0, 0});
    giveGems(100);
    openUnitList();
    tap("upgraboss0");
    frames(5);
    // The first repeat comes five frames after the tap, the second once the panel has settled.
    menu().skillUpgradePanel->open(sparr(), sysinfo(), img(), 0, true);
    settle();
    menu().skillUpgradePanel->open(sparr(), sysinfo(), img(), 0, true);
    settle();
    // Were the button hooked twice, this tap would buy two levels.
    tap("upskill0");
    expectEveryCopy(copies(L::bosses, 0, 0), 1, "one tap, one level");
}

TEST_F(SkillUpgradePanelTest, TilesBeneathAPanelOrAnUnownedTileOpenNothing) {
    openUnitList();
    tap("upgramob0");  // monster 3 is not owned in a new game
    settle();
    EXPECT_FALSE(sparr().at(SkillUpgradePanel::kLayer).visible());
    // With the reset question open, a tile that would otherwise lead to the panel must do nothing,
    // even for the owned boss 0.
    tap("upgradestagereset");
    settle();
    tap("upgraboss0");  // under the reset question
    settle();
    EXPECT_FALSE(sparr().at(SkillUpgradePanel::kLayer).visible());
}

TEST_F(SkillUpgradePanelTest, AResetRefundsTheLevelsItTakesBackAndASecondPaysNothing) {
    setBossLevels({2, 1, 0, 0});
    giveGems(0);
    openPanelOf("upgraboss0");
    // Boss 0 comes with its first skill at level 1: that level was never bought and stays.
    const double refund = bossCost(0, 1) + bossCost(1, 0);
    tap("upgrade2stagereset");
    settle();
    tap("resetstageclose");
    settle();
    expectEveryCopy(copies(L::bosses, 0, 0), 2, "close changes nothing");

    tap("upgrade2stagereset");
    settle();
    tap("resetstageyes");
    // With levels 2, 1, 0, 0 the refund is the price of step 1 to 2 of the first skill plus that
    // of step 0 to 1 of the second.
    expectEveryCopy(copies(L::scalars, L::firstCurrency), refund, "gems");
    for (int skill = 0; skill < 4; ++skill) expectEveryCopy(copies(L::bosses, 0, skill), skill == 0 ? 1 : 0, "level");
    EXPECT_EQ(number("upskilllv0"), "1") << "the panel shows the reset at once";
    EXPECT_EQ(number("upgrade2stagezuannum"), std::to_string(static_cast<int>(refund)));
    settle();
    EXPECT_FALSE(sparr().at("resetstage").visible());

    // The levels are at their start now, so there is nothing left to refund and the balance must
    // stand still.
    tap("upgrade2stagereset");
    settle();
    tap("resetstageyes");
    expectEveryCopy(copies(L::scalars, L::firstCurrency), refund, "a second reset pays nothing");
}

// Boss 0 comes with its first skill at level 1, and the first floor's first win gives it one more.
TEST_F(SkillUpgradePanelTest, AResetPaysForNoFreeLevelAndRaisesNoLevelBelowItsStart) {
    struct Case {
        const char* what;
        bool giftGiven;
        double level;     // of the first skill before the reset
        double resetTo;
        int firstPaid;    // the first level whose price comes back
    };
    const Case cases[] = {
        {"the gift alone is no refund", true, 2, 2, 2},
        {"a level bought above the gift is", true, 3, 2, 2},
        {"without the gift, the second level was bought", false, 2, 1, 1},
        {"a level below the start stays there, for nothing", false, 0, 0, 1},
    };
    // Opened once for the whole table; the loop changes the data under the open panel, and the
    // reset has to use the data of the moment.
    openPanelOf("upgraboss0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A true songskill means the gift is still to come, hence the negation.
        store().data().set("songskill", !c.giftGiven);
        setBossLevels({c.level, 0, 0, 0});
        giveGems(0);
        double refund = 0;
        // At level 3 with the gift, firstPaid is 2 and the loop adds the price at index 2 alone;
        // at level 0 without it, 1 < 0 fails and the refund stays 0.
        for (int level = c.firstPaid; level < c.level; ++level) refund += bossCost(0, level);
        tap("upgrade2stagereset");
        settle();
        tap("resetstageyes");
        settle();
        expectEveryCopy(copies(L::scalars, L::firstCurrency), refund, "gems");
        expectEveryCopy(copies(L::bosses, 0, 0), c.resetTo, "the first skill");
    }
}

TEST_F(SkillUpgradePanelTest, TheResetOfEveryUnitIsTheSumOfTheOneUnitResets) {
    const DataManager& data = *sysinfo().data;
    setBossLevels({2, 1, 0, 0});
    // Both entries get levels above 0 in every skill, so a refund for the skills that no purchase
    // reaches would show up as extra gems.
    core::Value thirteen = core::Value::array({encode(1), encode(1), encode(1), encode(1)});
    core::Value companion = core::Value::array({encode(1), encode(2), encode(1), encode(1)});
    give(L::monsters, 13, thirteen);
    give(L::monsters, rule::companionEntry, companion);
    giveGems(0);
    // The calls below use 18 for the companion, which has to equal rule::companionEntry. Its skill
    // 1 at level 2 brings back the prices at index 0 and 1.
    const auto cost = [&](int entry, int skill, int level) {
        return decode(data.mobSkillCost.get(entry).get(skill).get(level));
    };
    // Monster 13's own middle skills and its companion's outer ones are bought by no one.
    const double refund = bossCost(0, 1) + bossCost(1, 0) + cost(13, 0, 0) + cost(13, 3, 0) + cost(18, 1, 0) +
                          cost(18, 1, 1) + cost(18, 2, 0);
    openUnitList();
    tap("upgradestagereset");
    settle();
    tap("resetstageyes");
    expectEveryCopy(copies(L::scalars, L::firstCurrency), refund, "gems");
    EXPECT_EQ(number("upgradestagezuan"), std::to_string(static_cast<int>(refund)));
    // The unbought levels also fall to 0, although they brought no gems back.
    for (int skill = 0; skill < 4; ++skill) {
        expectEveryCopy(copies(L::monsters, 13, skill), 0, "monster 13");
        expectEveryCopy(copies(L::monsters, rule::companionEntry, skill), 0, "its companion");
    }
    EXPECT_FALSE(working(L::bosses).get(1).isPresent()) << "a missing unit stays missing";
    EXPECT_FALSE(disk(L::monsters).get(3).isPresent());
}

}  // namespace
}  // namespace game::test
