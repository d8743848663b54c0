/*
 * Fills the boss information card from unit records and reads back the pictures it chose. A test
 * copies a boss's record, changes some slots, hands it to the panel with a layer name and then
 * checks the pictures whose keys begin with that name. Number glyphs carry both the character and
 * a colour letter, so value and colour are checked separately.
 */
#include <gtest/gtest.h>

#include "basedata/UnitSlot.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "screens/campaign/CampaignFixture.h"
#include "screens/campaign/DifficultyInfoPanel.h"

namespace game::test {
namespace {

using core::Value;
using S = UnitSlot;

class DifficultyInfoPanelTest : public CampaignFixture {
protected:
    // The base fixture is set up first. The game must then be running, because the panel and the
    // pictures are reached through its root.
    void SetUp() override {
        CampaignFixture::SetUp();
        boot();
    }
    // A deep copy, so the slots a test sets do not change the live boss table.
    Value bossRecord(int boss) { return sysinfo().data->deepCopy(sysinfo().data->bosses.get(boss)); }
    void fill(const Value& record, const std::string& layer) {
        sysinfo().menuFlow->difficultyInfoPanel->setstage(spArr(), sysinfo(), img(), record, layer);
    }
    // The number slots set here hold values in the codec's form, so plain numbers pass through it
    // first. The range and the raised flags are stored as they are.
    Value encoded(double n) { return sysinfo().codec->TakeButton(n); }
};

TEST_F(DifficultyInfoPanelTest, ABaseRecordShowsItsSixValuesInThePlainColour) {
    Value record = bossRecord(0);
    // The order is that of the card's lines: the pair at index 3, attack, must appear in
    // diffinfostagenum3.
    const std::pair<int, double> lines[] = {{S::hp, 120}, {S::defence, 7}, {S::shield, 2},
                                            {S::attack, 35}, {S::critChance, 15}, {S::actionsPerTurn, 3}};
    for (const auto& [slot, value] : lines) record.set(slot, encoded(value));
    fill(record, "diffinfostage");
    EXPECT_TRUE(spArr().at("diffinfostage").visible());
    EXPECT_TRUE(shows("diffinfostagetype", "mob001"));
    EXPECT_TRUE(shows("diffinfostagename", "mob001n"));
    const char* shown[] = {"120", "7", "2", "35", "15", "3"};
    for (int line = 0; line < 6; ++line) {
        const std::string key = "diffinfostagenum" + std::to_string(line);
        EXPECT_EQ(number(key), shown[line]) << line;
        // Finds a glyph in any colour but w. The number check above already proves that there are
        // glyphs to look at.
        EXPECT_EQ(colours(key).find_first_not_of('w'), std::string::npos) << line;
    }
    EXPECT_TRUE(shows("diffinfostageicon0", "info242"));
    EXPECT_TRUE(shows("diffinfostageicon2", "info229"));
    EXPECT_TRUE(shows("diffinfostageicon5", "info254"));
}

TEST_F(DifficultyInfoPanelTest, TheAttackLabelFollowsTheRangeAndRaisedValuesShowGreen) {
    for (int range = 1; range <= 3; ++range) {
        Value record = bossRecord(0);
        record.set(S::range, range);
        record.set(S::attackRaised, true);
        // True on the last pass alone, so the loop sees the crit line both plain and green while
        // attack is green throughout.
        record.set(S::critRaised, range == 3);
        record.set(S::attack, encoded(1234));
        fill(record, "diffinfostage");
        // Range 1 gives info230, range 2 info231 and range 3 info232.
        EXPECT_TRUE(shows("diffinfostageicon3", "info2" + std::to_string(29 + range))) << range;
        // The letter d is the glyph for the decimal point.
        EXPECT_EQ(number("diffinfostagenum3"), "1d2k") << "four glyphs shorten a long number: 1.2k";
        EXPECT_EQ(colours("diffinfostagenum3"), "gggg");
        EXPECT_EQ(colours("diffinfostagenum1").find('g'), std::string::npos) << "defence stays plain";
        EXPECT_EQ(colours("diffinfostagenum4").find('g') != std::string::npos, range == 3);
    }
}

TEST_F(DifficultyInfoPanelTest, EachScreenHasItsOwnCard) {
    fill(bossRecord(0), "diffinfostage");
    fill(bossRecord(3), "diffinfo2stage");
    // Checked after the second card was filled, so filling one layer must leave the other alone.
    EXPECT_TRUE(shows("diffinfostagetype", "mob001"));
    EXPECT_TRUE(shows("diffinfo2stagetype", "mob025"));
    const Value live = sysinfo().data->bosses.get(3);
    EXPECT_FALSE(live.get(S::attackRaised).isTruthy()) << "the card never writes into the live record";
}

}  // namespace
}  // namespace game::test
