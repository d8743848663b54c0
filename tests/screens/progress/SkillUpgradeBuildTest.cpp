/*
 * Checks the layout and pictures of the skill upgrade panel and of its reset question as they come
 * from the build, without opening either screen. Positions are compared with each other instead of
 * with fixed coordinates, so a whole block can move without breaking a test, but a row or column
 * out of line fails.
 */
#include "screens/progress/SkillUpgradeBuild.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/PanelBuildFixture.h"

namespace game::test {
namespace {

class SkillUpgradeBuildTest : public PanelBuildFixture {
protected:
    void SetUp() override {
        PanelBuildFixture::SetUp();
        layer("upgrade2stage");
        SkillUpgradeBuild::buildSkillUpgrade(context(), "upgrade2stage");
    }
};

TEST_F(SkillUpgradeBuildTest, TheFootRowResetsOrCloses) {
    EXPECT_EQ(textureOf("upgrade2stagebg1"), "image060");
    EXPECT_DOUBLE_EQ(top("upgrade2stagereset"), top("upgrade2stageclose"));
    // Reset must end before close begins, so the two buttons do not overlap.
    EXPECT_LT(right("upgrade2stagereset"), left("upgrade2stageclose"));
    EXPECT_EQ(middleOf("upgrade2stagereset"), "button212");
    EXPECT_EQ(middleOf("upgrade2stageclose"), "button075");
}

// Left column HP, defence, block points; right column attack, crit, actions. The HP
// value has no label of its own.
TEST_F(SkillUpgradeBuildTest, TheSixValuesStandInTwoColumnsWithTheirLabels) {
    const auto value = [](int k) { return "upgrade2stagenum" + std::to_string(k); };
    for (int k = 0; k < 6; ++k) {
        // Same column as the first or the fourth value, same row as its partner.
        EXPECT_DOUBLE_EQ(numberLeft(value(k)), numberLeft(value(k < 3 ? 0 : 3))) << value(k);
        // k % 3 is the row: values 1 and 4 share row 1, and values 0 and 3 are the tops of the two
        // columns.
        EXPECT_DOUBLE_EQ(numberTop(value(k)), numberTop(value(k % 3))) << value(k);
        // Inside a column each value lies below the one before; k = 0 and k = 3 start a column and
        // have none above.
        if (k % 3) {
            EXPECT_GT(numberTop(value(k)), numberTop(value(k - 1))) << value(k);
        }
    }
    EXPECT_LT(numberLeft(value(0)), numberLeft(value(3)));
    // Index 0 is a placeholder for the HP value, which is why the loop starts at 1 and its icon
    // key is checked to be absent.
    const char* labels[] = {nullptr, "info233", "info233", "info229", "info236", "info236"};
    for (int k = 1; k < 6; ++k) {
        const std::string key = "upgrade2stageicon" + std::to_string(k);
        EXPECT_EQ(textureOf(key), labels[k]) << key;
        EXPECT_DOUBLE_EQ(top(key), numberTop(value(k))) << key << " stands on its value's row";
    }
    EXPECT_FALSE(img.has("upgrade2stageicon0"));
}

TEST_F(SkillUpgradeBuildTest, SkillRowsFollowEveryFiftyEightPixelsInTheirOwnOrder) {
    const char* parts[] = {"upskillname", "upskillinfo", "upskillinfoup", "upskill"};
    for (int track = 0; track < 4; ++track) {
        const std::string i = std::to_string(track);
        SCOPED_TRACE("row " + i);
        for (const char* part : parts) {
            // Row 0 is the reference: row 3 must lie 58 * 3 = 174 lower, with the same left edge.
            EXPECT_DOUBLE_EQ(top(part + i), top(std::string(part) + "0") + 58 * track) << part;
            EXPECT_DOUBLE_EQ(left(part + i), left(std::string(part) + "0")) << part;
        }
        for (const char* number : {"upskillinfonum", "upskillcost", "upskilllv", "upskilltotlv"}) {
            EXPECT_DOUBLE_EQ(numberTop(number + i), numberTop(std::string(number) + "0") + 58 * track) << number;
        }
        EXPECT_DOUBLE_EQ(right("upskill" + i), right("upskill0"));
        EXPECT_EQ(button("upskill" + i).downTexture()->name(), "button105");
        EXPECT_FALSE(img.has("upskill" + i + "buttonmiddle"));

        // Name, description, gain text, gain, cost, level, maximum, raise button.
        const auto& panel = "upgrade2stage";
        // These compare places in the panel's order; numbers are looked up with numberOrder,
        // pictures and buttons with orderOf.
        EXPECT_LT(orderOf("upskillname" + i, panel), orderOf("upskillinfo" + i, panel));
        EXPECT_LT(orderOf("upskillinfoup" + i, panel), numberOrder("upskillinfonum" + i, panel));
        EXPECT_LT(numberOrder("upskillinfonum" + i, panel), numberOrder("upskillcost" + i, panel));
        EXPECT_LT(numberOrder("upskillcost" + i, panel), numberOrder("upskilllv" + i, panel));
        EXPECT_LT(numberOrder("upskilltotlv" + i, panel), orderOf("upskill" + i, panel));
    }
}

TEST_F(SkillUpgradeBuildTest, TheResetQuestionHasItsTextsAndYesLeftOfClose) {
    layer("resetstage");
    SkillUpgradeBuild::buildReset(context(), "resetstage");
    EXPECT_LT(right("resetstageyes"), left("resetstageclose"));
    // The yes button stands left of close but comes after it in the layer, so position and order
    // are checked apart.
    EXPECT_LT(orderOf("resetstageclose", "resetstage"), orderOf("resetstageyes", "resetstage"));
    EXPECT_EQ(textureOf("resetstagebg3"), "info374");
    EXPECT_EQ(textureOf("resetstagebg5"), "info375");
}

}  // namespace
}  // namespace game::test
