/*
 * Uses the shop's items in a battle and follows each effect through the run state, the player data
 * and the saved store. An accepted battle item changes the run state at once, lowers its own count
 * by K3 and is saved, while coins and removals play out over later frames. A refused item must
 * leave all of these as they were, so those tests take copies or clear the save first. The advert
 * item differs: it writes a request key and touches neither battle nor counts.
 */
#include "shop/ItemUse.h"

#include <gtest/gtest.h>

#include "basedata/RuleConstants.h"
#include "basedata/UnitSlot.h"
#include "board/BoardUnits.h"
#include "board/InfoPanel.h"
#include "shop/ShopFixture.h"
#include "tables/BattlePanel.h"
#include "turns/RunStateBuilder.h"
#include "tables/RunStateLayout.h"
#include "turns/TurnCycle.h"

namespace game::test {
namespace {

using core::Value;

class ItemUseTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        boot();
        battleOnScreen(40);
    }
    // The meaning of target depends on the item: item 3 takes the tile to revive on, item 4 the
    // index of a monster. The -1 defaults serve items that work on a whole list or on none.
    void use(int item, int target = -1, int grave = -1) { shop().useItem(img(), sysinfo(), sparr(), item, target, grave); }
    // The result shares the battle's own array, so a set on it changes the running battle.
    Value list(int kind) { return sysinfo().runState.get(kind); }
    double gold(const Value& runState) { return decode(runState.get(RunStateLayout::record).get(BattleRecord::gold)); }
    // A unit of the battle's boss record with that HP of that maximum.
    Value unit(double hp, double most) {
        // The copy must be deep: the HP, site and state set below would otherwise end up in the
        // game's boss table and in every other unit made here.
        Value record = sysinfo().data->deepCopy(sysinfo().data->bosses.get(0));
        record.set(UnitSlot::hp, encode(hp));
        record.set(UnitSlot::maxHp, encode(most));
        // Every unit starts on tile 100; a test that needs its units apart gives the others their
        // own tiles.
        record.set(UnitKey::site, 100);
        record.set(UnitKey::state, RunStateBuilder::freshState());
        return record;
    }
    // The list of that kind becomes `units`, each drawn on the board.
    void put(int kind, const Value& units) {
        // The list goes in before any drawing, because placeUnit is told just a kind and an index
        // and has to find the record itself.
        sysinfo().runState.set(kind, units);
        for (std::size_t i = 0; i < units.length(); ++i) {
            // Free entries and entries marked -1 hold no record and are not drawn.
            if (units.get(i).isArray()) sysinfo().board->placeUnit(sparr(), sysinfo(), img(), kind, static_cast<int>(i), false);
        }
        sysinfo().board->rebuildSites(sparr(), sysinfo(), img());
    }
    double hp(int kind, int index) { return decode(list(kind).get(index).get(UnitSlot::hp)); }
};

TEST_F(ItemUseTest, GoldRaisesTheBattlesGoldAtOnceAndTheCoinsCountItUp) {
    openShop(0);
    tap("shopstageuse");
    EXPECT_EQ(gold(sysinfo().runState), 40 + rule::K13);
    EXPECT_EQ(gold(onDisk(kMain, "gamedata")), 40 + rule::K13) << "the battle is saved with the gold";
    EXPECT_EQ(count(onDisk(kMain, "playdata"), 0), rule::newItemCount - rule::K3);
    EXPECT_EQ(count(working(), 0), rule::newItemCount - rule::K3);
    // Drops the sounds of opening the shop and using the item, so that the later call reports the
    // coins alone.
    sounds();
    // The run state already holds the full sum while the display lags behind. From 40 it shows 46,
    // 52 and 58, one step of 6 per coin and 18 frames apart.
    frames(61);
    EXPECT_EQ(number("uigoldnum"), "num4w num6w") << "the first coin counts 6 up";
    frames(18);
    EXPECT_EQ(number("uigoldnum"), "num5w num2w");
    frames(18);
    EXPECT_EQ(number("uigoldnum"), "num5w num8w") << "the last coin shows the battle's gold";
    EXPECT_EQ(sounds(), (std::vector<std::string>{"get.mp3", "get.mp3", "get.mp3"}));
    EXPECT_FALSE(sparr().at("shopstage").visible()) << "the shop closed itself after the use";
}

TEST_F(ItemUseTest, HealMendsEveryHurtUnitUpToItsMaximum) {
    // One unit with room to heal, one that would pass its maximum, one already full, a free entry,
    // and one with a bonus. The free entry stands in the middle, so the heal must skip it and
    // still reach index 4.
    const Value monsters = Value::array({unit(2, 20), unit(19, 20), unit(20, 20), Value(), unit(1, 30)});
    monsters.get(4).set(UnitSlot::healBonus, encode(3));
    put(UnitKind::mob, monsters);
    use(1);
    EXPECT_EQ(hp(UnitKind::mob, 0), 2 + rule::K5);
    EXPECT_EQ(hp(UnitKind::mob, 1), 20) << "capped at the maximum";
    EXPECT_EQ(hp(UnitKind::mob, 2), 20);
    EXPECT_EQ(hp(UnitKind::mob, 4), 1 + rule::K5 + 3) << "the heal bonus adds to the heal";
    EXPECT_EQ(decode(onDisk(kMain, "gamedata").get(UnitKind::mob).get(0).get(UnitSlot::hp)), 2 + rule::K5);
    EXPECT_EQ(count(onDisk(kMain, "playdata"), 1), rule::newItemCount - rule::K3);
}

TEST_F(ItemUseTest, StrikeHurtsEveryHeroAndLeavesTheFallenToTheBoard) {
    // The strike takes K4 HP: the first hero keeps 2, and the third drops to exactly 0, which
    // already counts as fallen.
    const Value heroes = Value::array({unit(rule::K4 + 2, 9), unit(1, 9), unit(rule::K4, 9)});
    heroes.get(1).set(UnitKey::site, 101);
    heroes.get(2).set(UnitKey::site, 102);
    put(UnitKind::hero, heroes);
    // Set after put, which would not have drawn a -1 entry. An entry goes from a record to -1
    // while its removal runs, then to undefined once it is free.
    list(UnitKind::hero).set(1, -1);  // a hero already on its way out
    use(2);
    EXPECT_EQ(hp(UnitKind::hero, 0), 2);
    EXPECT_TRUE(list(UnitKind::hero).get(1).strictEquals(Value(-1))) << "a unit on its way out is skipped";
    EXPECT_TRUE(list(UnitKind::hero).get(2).strictEquals(Value(-1))) << "a struck-down hero's removal has begun";
    const Value saved = onDisk(kMain, "gamedata");
    EXPECT_EQ(decode(saved.get(1).get(0).get(UnitSlot::hp)), 2);
    EXPECT_TRUE(saved.get(1).get(2).strictEquals(Value(-1))) << "saved before the removal ends";
    frames(30);
    EXPECT_FALSE(list(UnitKind::hero).get(2).isDefined()) << "the board frees the entry once the hero is gone";
}

TEST_F(ItemUseTest, ReviveBringsTheBossBackFromItsGrave) {
    int boss = -1;
    for (std::size_t i = 0; i < list(UnitKind::mob).length(); ++i) {
        // The boss is recognised by its defined graveBuilding entry. If several matched, the last
        // would be used.
        if (list(UnitKind::mob).get(i).isArray() && list(UnitKind::mob).get(i).get(UnitSlot::graveBuilding).isDefined()) boss = static_cast<int>(i);
    }
    ASSERT_GE(boss, 0);
    // Noted before the removal, since the record that holds the tile leaves the list with the
    // boss.
    const int tile = static_cast<int>(list(UnitKind::mob).get(boss).get(UnitKey::site).toNumber());
    sysinfo().board->removeUnit(sparr(), sysinfo(), img(), boss, 0, UnitKind::mob);
    // The removal needs frames to finish; the grave and the free entry that the revival relies on
    // are there afterwards.
    frames(30);
    ASSERT_TRUE(list(UnitKind::grave).get(0).isArray()) << "the fallen boss left its grave";
    sounds();

    use(3, tile, 0);
    const Value back = list(UnitKind::mob).get(boss);
    ASSERT_TRUE(back.isArray()) << "the boss takes the first free entry, the one it left";
    EXPECT_EQ(back.get(UnitKey::site).toNumber(), tile);
    EXPECT_EQ(back.get(UnitKey::state), RunStateBuilder::freshState());
    EXPECT_EQ(hp(UnitKind::mob, boss), decode(back.get(UnitSlot::maxHp))) << "at full strength";
    EXPECT_TRUE(list(UnitKind::grave).get(0).strictEquals(Value(-1))) << "the grave is on its way out";
    EXPECT_TRUE(sysinfo().battleFlow->infoPanel->closeRequested);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"clear.mp3", "down.mp3"}));
    EXPECT_TRUE(onDisk(kMain, "gamedata").get(UnitKind::mob).get(boss).isArray()) << "the revived boss is saved";
    EXPECT_EQ(count(onDisk(kMain, "playdata"), 3), rule::newItemCount - rule::K3);
    frames(30);
    // The grave passes through the same steps as a fallen unit: -1 while it goes, then undefined.
    EXPECT_FALSE(list(UnitKind::grave).get(0).isDefined());
    EXPECT_TRUE(sparr().get("mobstage" + std::to_string(boss))) << "the boss stands on the board again";
}

TEST_F(ItemUseTest, RecoveryRestoresOneMonsterWhole) {
    // This monster is worn in HP, action points and state; the one before it is just hurt and
    // shows that recovery leaves its neighbours alone.
    const Value worn = unit(3, 20);
    worn.set(UnitSlot::maxActionPoints, encode(2));
    worn.set(UnitSlot::actionPoints, encode(0));
    worn.set(UnitKey::state, Value::array({0, 2, 1, 0}));
    put(UnitKind::mob, Value::array({unit(5, 20), worn}));
    // Cleared first, so that a true afterwards can come from the use.
    sysinfo().battleFlow->extraPanel2->closeRequested = false;
    use(4, 1);
    EXPECT_TRUE(sysinfo().battleFlow->extraPanel2->closeRequested) << "the recovery panel closes";
    EXPECT_TRUE(sysinfo().battleFlow->infoPanel->closeRequested);
    const Value restored = list(UnitKind::mob).get(1);
    EXPECT_EQ(hp(UnitKind::mob, 1), 20);
    EXPECT_EQ(decode(restored.get(UnitSlot::actionPoints)), 2);
    EXPECT_EQ(restored.get(UnitKey::state), Value::array({UnitKey::stunFree, Value(), Value(), UnitKey::bindFree}));
    EXPECT_TRUE(restored.get(UnitSlot::restored).strictEquals(Value(true)));
    EXPECT_EQ(hp(UnitKind::mob, 0), 5) << "only the chosen monster";
    // HP must equal the maximum without being the same object, or a later change made in place to
    // one would alter the other.
    EXPECT_FALSE(restored.get(UnitSlot::hp).sameRef(restored.get(UnitSlot::maxHp)));
    EXPECT_EQ(count(onDisk(kMain, "playdata"), 4), rule::newItem4Count - rule::K3);
}

TEST_F(ItemUseTest, AnEmptyItemSaysSoAndChangesNothing) {
    struct Case {
        int item;
        const char* message;
    };
    openShop(0);
    for (const Case c : {Case{0, "info273"}, Case{1, "info273"}, Case{2, "info273"}, Case{3, "info272"},
                         Case{4, "info359"}}) {
        // Zero goes into both copies and is flushed, so the disk snapshot below already holds the
        // empty count.
        hold(L::shop, c.item, 0);
        store().flush();
        // These have to be deep copies: the game changes both values in place, and a shared
        // reference would always compare equal to itself.
        const Value run = sysinfo().runState.deepCopy(), pd = working().deepCopy();
        const Value disk = onDisk(kMain, "playdata");
        use(c.item, 0);
        EXPECT_TRUE(message("bgstage", c.message)) << c.item;
        EXPECT_EQ(sysinfo().runState, run) << c.item;
        EXPECT_EQ(working(), pd) << c.item;
        EXPECT_EQ(onDisk(kMain, "playdata"), disk) << c.item;
        frames(2);
        EXPECT_TRUE(shop().isOpen()) << "a refused use leaves the shop open";
    }
}

TEST_F(ItemUseTest, NoItemWorksOutsideABattleOrOnceItIsDecided) {
    for (const bool decided : {true, false}) {
        battleOnScreen(40);
        // With the save cleared on disk, any save made by an item would bring gamedata back and
        // show up below.
        store().data().set("gamedata", Value());
        store().flush();
        if (decided) {
            // Two separate refusals: here the battle is still on screen but over, in the other
            // round it has been left.
            sysinfo().battleFlow->battleOver = true;
        } else {
            sysinfo().images->leaveBattle(sparr(), img(), sysinfo());
        }
        const Value pd = working().deepCopy();
        use(0);
        use(1);
        EXPECT_EQ(working(), pd);
        EXPECT_FALSE(onDisk(kMain, "gamedata").isDefined()) << "a decided battle's save stays cleared";
    }
}

// The heroes' turn keeps the one save made at its start: no item changes the board,
// the counts or the store, and the use button says so as in the menu.
TEST_F(ItemUseTest, NoItemWorksWhileTheHeroesMove) {
    store().data().set("gamedata", Value());
    store().flush();
    // Set by hand without running a turn, so no turn of the heroes makes a save of its own during
    // the test.
    sysinfo().battleFlow->enemyTurn = true;
    openShop(2);
    EXPECT_FALSE(enabled("shopstageuse"));
    const Value run = sysinfo().runState.deepCopy(), pd = working().deepCopy();
    for (const int item : {0, 1, 2}) use(item);
    EXPECT_EQ(sysinfo().runState, run);
    EXPECT_EQ(working(), pd);
    EXPECT_FALSE(onDisk(kMain, "gamedata").isDefined());
}

// The shop opened while the heroes move offers the item again once the board is back.
TEST_F(ItemUseTest, TheUseButtonComesBackWithThePlayersTurn) {
    TurnCycle().runTurn(sparr(), sysinfo(), img());
    openShop(2);
    EXPECT_FALSE(enabled("shopstageuse"));
    // The limit of 200 frames lets a turn that does not end fail at the next assertion instead of
    // hanging the test.
    for (int frame = 0; frame < 200 && sysinfo().battleFlow->enemyTurn; ++frame) frames(1);
    ASSERT_FALSE(sysinfo().battleFlow->enemyTurn);
    // The item is not selected again: the end of the heroes' turn has to redraw the button.
    EXPECT_TRUE(enabled("shopstageuse"));
}

TEST_F(ItemUseTest, TheAdvertItemAsksOnlyWhileAnAdvertIsReady) {
    openShop(5);
    setKey("ready", 1);
    // Switched on by force, as if the advert had gone since the last redraw. The refused use must
    // then switch it off itself.
    img().as<platform::Button>("shopstageuse").setEnabled(true);
    use(5);
    EXPECT_FALSE(enabled("shopstageuse"));
    EXPECT_FALSE(key("mgshow").isDefined());

    setKey("ready", 0);
    store().flush();
    use(5);
    EXPECT_TRUE(key("mgshow").strictEquals(Value(0)));
    EXPECT_FALSE(onDisk(kMain, "mgshow").isDefined()) << "the services read the store itself; no flush";
    frames(2);
    EXPECT_TRUE(shop().isOpen()) << "asking for an advert keeps the shop open";
}

}  // namespace
}  // namespace game::test
