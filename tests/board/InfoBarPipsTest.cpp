/*
 * Checks the HP, shield and action pips of a unit's info bar against its record. Each test changes
 * the record of the one monster placed in SetUp, has the board redraw a row at once or after a
 * delay, and reads the row back from the pictures as a string of letters. The action row also
 * drives the out-of-actions message and the one-time hint, whose flag lives in the store.
 */
#include "board/InfoBarPips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/BattleBoard.h"
#include "board/InfoPanel.h"

namespace game::test {
namespace {

// One monster of 8 HP and 3 actions, placed on tile 37 of a built battle screen.
class InfoBarPipsTest : public BattleBoard {
protected:
    using S = UnitSlot;

    InfoBarPipsTest() : BattleBoard({.pastTheQueue = 0.5}) {}
    void SetUp() override {
        BattleBoard::SetUp();
        // With the hint's flag down, no test meets the hint by accident; the one about running out
        // of actions raises it for itself.
        store().data().set("firstteach0b", false);
        mob = placed(UnitKind::mob, 37,
                     record("mob001", {{S::hp, 5}, {S::maxHp, 8}, {S::defence, 1}, {S::attack, 3}, {S::range, 1},
                                       {S::shield, 2}, {S::canMove, true}, {S::worth, 4}, {S::actionPoints, 2},
                                       {S::maxActionPoints, 3}}));
        id = std::to_string(mob);
    }
    // The row as letters: F full (the first texture), E empty or second texture, - hidden.
    std::string row(const char* name, int pips, const char* full) {
        std::string look;
        for (int n = 0; n < pips; ++n) {
            const std::string key = std::string("mob") + name + id + "num" + std::to_string(n);
            // Visibility is asked first, so a hidden pip reads '-' whatever its texture. E stands
            // for any texture but the full one.
            look += !img.at(key).visible() ? '-' : textureOf(key) == full ? 'F' : 'E';
        }
        return look;
    }
    // The HP and action rows are as long as the record's maximums, 8 and 3; the shield row has 12
    // places whatever the points.
    std::string hpRow() { return row("hp", 8, "icon017"); }
    std::string shieldRow() { return row("block", 12, "icon022"); }
    std::string actionRow() { return row("action", 3, "icon019"); }
    bool barFlat() { return sparr.at("mobinfostage" + id).isFlattened(); }

    int mob = -1;
    std::string id;  // the monster's index, as its pictures' keys carry it
};

TEST_F(InfoBarPipsTest, PlacementDrawsEachRowFromTheRecord) {
    EXPECT_EQ(hpRow(), "FFFFFEEE");
    EXPECT_EQ(shieldRow(), "FF----------");
    EXPECT_EQ(actionRow(), "FFE");
    EXPECT_TRUE(barFlat());
}

TEST_F(InfoBarPipsTest, HpRowFromTheRecordOrAPassedValue) {
    struct Case {
        double slot;
        double passed;  // -1: the record's
        const char* look;
    };
    // HP above the maximum of 8 fills the row, negative HP empties it, and a fraction counts whole
    // points only: 2.9 shows two full pips.
    const Case cases[] = {{5, -1, "FFFFFEEE"}, {8, -1, "FFFFFFFF"}, {12, -1, "FFFFFFFF"},
                          {0, -1, "EEEEEEEE"}, {-3, -1, "EEEEEEEE"}, {5, 2, "FFEEEEEE"}, {2.9, -1, "FFEEEEEE"}};
    for (const Case& c : cases) {
        unitAt(UnitKind::mob, mob).set(S::hp, encode(c.slot));
        // The plain number -1 means "read the record"; a real value goes in encoded.
        board().showHpPips(sparr, sysinfo, img, mob, UnitKind::mob, c.passed == -1 ? core::Value(-1) : encode(c.passed));
        EXPECT_EQ(hpRow(), c.look) << c.slot << " " << c.passed;
        EXPECT_TRUE(barFlat());
    }
    EXPECT_EQ(decode(unitAt(UnitKind::mob, mob).get(S::hp)), 2.9) << "a passed value leaves the record alone";
}

// Shield points first, spare moves after them, the rest hidden.
TEST_F(InfoBarPipsTest, ShieldRowShowsPointsThenSpareMoves) {
    struct Case {
        core::Value shield, spare;  // undefined: absent from the record
        const char* look;
    };
    // The spare moves end at the sum of both slots: 3 and 2 fill five places, while -2 and 3 leave
    // just one. A negative spare takes no points away, so 3 and -5 still show three.
    const Case cases[] = {{3, 2, "FFFEE-------"},          {14, 2, "FFFFFFFFFFFF"},
                          {0, 0, "------------"},          {core::Value(), core::Value(), "------------"},
                          {-2, 3, "E-----------"},         {0, 3, "EEE---------"},
                          {3, -5, "FFF---------"}};
    for (const Case& c : cases) {
        // Both slots are written in each case, absent ones as undefined, so nothing carries over
        // from the case before.
        unitAt(UnitKind::mob, mob).set(S::shield, c.shield.isNumber() ? encode(c.shield.toNumber()) : core::Value());
        unitAt(UnitKind::mob, mob).set(S::spareMoves, c.spare.isNumber() ? encode(c.spare.toNumber()) : core::Value());
        board().showBlockPips(sparr, sysinfo, img, mob, UnitKind::mob);
        EXPECT_EQ(shieldRow(), c.look) << c.shield.toText() << " " << c.spare.toText();
    }
    board().showBlockPips(sparr, sysinfo, img, mob, UnitKind::mob, encode(1), encode(1));
    EXPECT_EQ(shieldRow(), "FE----------") << "passed values stand in for both slots";
}

TEST_F(InfoBarPipsTest, OutOfActionsTipsThePlayerOnce) {
    auto& panel = *sysinfo.battleFlow->infoPanel;
    store().data().set("firstteach0b", true);
    unitAt(UnitKind::mob, mob).set(S::actionPoints, encode(0));
    board().showActionPips(sparr, sysinfo, img, mob, UnitKind::mob);
    EXPECT_EQ(actionRow(), "EEE");
    EXPECT_TRUE(panel.closeRequested);
    EXPECT_FALSE(store().data().get("firstteach0b").isTruthy());
    // The hint count after the first tip is the baseline: the second call must leave it unchanged.
    const int hints = sparr.at("uistage").numChildren();
    EXPECT_GT(sparr.at("tipstage").numChildren() + sparr.at("uistage").numChildren(), 0);

    // Second time: message and close request, no hint.
    panel.closeRequested = false;
    board().showActionPips(sparr, sysinfo, img, mob, UnitKind::mob);
    EXPECT_TRUE(panel.closeRequested);
    EXPECT_EQ(sparr.at("uistage").numChildren(), hints);

    // A negative value spends every pip but is no "out of actions"; a hero never tips.
    panel.closeRequested = false;
    // Encoded, -1 is a real value here and not the mark for reading the record.
    board().showActionPips(sparr, sysinfo, img, mob, UnitKind::mob, encode(-1));
    EXPECT_EQ(actionRow(), "EEE");
    EXPECT_FALSE(panel.closeRequested);
    // Placing a unit draws its action row too, so a hero with 0 of 2 actions would ask for the
    // close right here if heroes tipped.
    placed(UnitKind::hero, 38, record("mob104", {{S::hp, 4}, {S::maxHp, 4}, {S::actionPoints, 0}, {S::maxActionPoints, 2}}));
    EXPECT_FALSE(panel.closeRequested);
}

TEST_F(InfoBarPipsTest, AUnitWithoutActionsOrGoneIsLeftAlone) {
    // Without a maximum the row is not redrawn: 0 actions would otherwise turn FFE into EEE and
    // close the panel.
    unitAt(UnitKind::mob, mob).set(S::maxActionPoints, core::Value());
    unitAt(UnitKind::mob, mob).set(S::actionPoints, encode(0));
    board().showActionPips(sparr, sysinfo, img, mob, UnitKind::mob);
    EXPECT_FALSE(sysinfo.battleFlow->infoPanel->closeRequested);
    EXPECT_EQ(actionRow(), "FFE");

    // The list entry is -1 for a unit under removal and undefined for a hole. The passed 0 would
    // empty the row if either were taken for a unit.
    for (const core::Value& gone : {core::Value(-1), core::Value()}) {
        sysinfo.runState.get(UnitKind::mob).set(mob, gone);
        board().showHpPips(sparr, sysinfo, img, mob, UnitKind::mob, encode(0));
        EXPECT_EQ(hpRow(), "FFFFFEEE");
    }
    sysinfo.runState = core::Value();
    board().showBlockPips(sparr, sysinfo, img, mob, UnitKind::mob, encode(0));
    EXPECT_TRUE(errorLog().empty()) << errorLog();
}

TEST_F(InfoBarPipsTest, AMissingPipIsReported) {
    // The missing picture is the fourth of eight, and a value of 8 needs them all. The error ends
    // in the log under the picture's key and does not reach the caller.
    img.erase("mobhp" + id + "num3");
    board().showHpPips(sparr, sysinfo, img, mob, UnitKind::mob, encode(8));
    EXPECT_NE(errorLog().find("mobhp" + id + "num3"), std::string::npos);
    EXPECT_FALSE(barFlat()) << "left unflattened until the next redraw";
}

// The refreshes land with the hit and show the record as it stands then: a second hit
// settled before the first one lands is not undone by the first one's picture.
TEST_F(InfoBarPipsTest, DelayedRefreshesLandWithTheHitAndShowTheRecordThen) {
    unitAt(UnitKind::mob, mob).set(S::hp, encode(3));
    unitAt(UnitKind::mob, mob).set(S::shield, encode(1));
    board().refreshHpAfter(sparr, sysinfo, img, 0.5, UnitKind::mob, mob);
    board().refreshBlockAfter(sparr, sysinfo, img, 0.5, UnitKind::mob, mob);
    unitAt(UnitKind::mob, mob).set(S::hp, encode(1));  // settled later, landing before
    unitAt(UnitKind::mob, mob).set(S::shield, encode(0));
    // After 29 frames the half second is not yet over; two more pass it. HP was 3 at the request
    // and is 1 at the landing, so FFFEEEEE here would mean the value was taken too early.
    frames(29);
    EXPECT_EQ(hpRow(), "FFFFFEEE");
    EXPECT_EQ(shieldRow(), "FF----------");
    frames(2);
    EXPECT_EQ(hpRow(), "FEEEEEEE");
    EXPECT_EQ(shieldRow(), "------------");

    // Made before a new battle began: nothing.
    board().refreshHpAfter(sparr, sysinfo, img, 0, UnitKind::mob, mob);
    unitAt(UnitKind::mob, mob).set(S::hp, encode(8));
    // The generation moves on between request and landing, which voids the refresh; had it run, HP
    // 8 would fill the row.
    ++sysinfo.battleFlow->battleGeneration;
    frames(2);
    EXPECT_EQ(hpRow(), "FEEEEEEE");
}

}  // namespace
}  // namespace game::test
