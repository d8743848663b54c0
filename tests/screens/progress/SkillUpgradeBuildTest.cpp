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
        screen(540, 961);
        layer("upgrade2stage");
        SkillUpgradeBuild::buildSkillUpgrade(context(), "upgrade2stage");
        f = line("upgrade2stagebg1");
    }
    int f = 0;
};

TEST_F(SkillUpgradeBuildTest, TheFrameFixesTheLineOfTheFootRow) {
    EXPECT_EQ(textureOf("upgrade2stagebg1"), "image060");
    EXPECT_EQ(f, static_cast<int>(top("upgrade2stagebg1")));
    EXPECT_DOUBLE_EQ(top("upgrade2stagebg2"), f + 334);
    EXPECT_DOUBLE_EQ(left("upgrade2stagereset"), 95);
    EXPECT_DOUBLE_EQ(right("upgrade2stageclose"), 360 - 95);
    EXPECT_DOUBLE_EQ(top("upgrade2stagereset"), f + 346);
    EXPECT_DOUBLE_EQ(top("upgrade2stageclose"), f + 346);
    EXPECT_EQ(middleOf("upgrade2stagereset"), "button212");
    EXPECT_EQ(middleOf("upgrade2stageclose"), "button075");
}

// Left column HP, defence, block points; right column attack, crit, actions. The HP
// value has no label of its own.
TEST_F(SkillUpgradeBuildTest, TheSixValuesStandInTwoColumnsWithTheirLabels) {
    const int rows[] = {42, 60, 78};
    for (int value = 0; value < 6; ++value) {
        const std::string key = "upgrade2stagenum" + std::to_string(value);
        EXPECT_DOUBLE_EQ(numberLeft(key), value < 3 ? 210 : 314) << key;
        EXPECT_DOUBLE_EQ(numberTop(key), f + rows[value % 3]) << key;
    }
    struct Label {
        int icon;
        double x;
        int y;
        const char* texture;
    };
    const Label labels[] = {{1, 123, 60, "info233"}, {2, 123, 78, "info233"}, {3, 227, 42, "info229"},
                            {4, 227, 60, "info236"}, {5, 227, 78, "info236"}};
    for (const Label& l : labels) {
        const std::string key = "upgrade2stageicon" + std::to_string(l.icon);
        EXPECT_DOUBLE_EQ(left(key), l.x) << key;
        EXPECT_DOUBLE_EQ(top(key), f + l.y) << key;
        EXPECT_EQ(textureOf(key), l.texture) << key;
    }
    EXPECT_FALSE(img.has("upgrade2stageicon0"));
}

TEST_F(SkillUpgradeBuildTest, SkillRowsFollowEveryFiftyEightPixelsInTheirOwnOrder) {
    const char* parts[] = {"upskillname", "upskillinfo", "upskillinfoup", "upskill"};
    for (int track = 0; track < 4; ++track) {
        const std::string i = std::to_string(track);
        SCOPED_TRACE("row " + i);
        for (const char* part : parts) {
            EXPECT_DOUBLE_EQ(top(part + i), top(std::string(part) + "0") + 58 * track) << part;
            EXPECT_DOUBLE_EQ(left(part + i), left(std::string(part) + "0")) << part;
        }
        for (const char* number : {"upskillinfonum", "upskillcost", "upskilllv", "upskilltotlv"}) {
            EXPECT_DOUBLE_EQ(numberTop(number + i), numberTop(std::string(number) + "0") + 58 * track) << number;
        }
        EXPECT_DOUBLE_EQ(right("upskill" + i), 360 - 17);
        EXPECT_EQ(button("upskill" + i).downTexture()->name(), "button105");
        EXPECT_FALSE(img.has("upskill" + i + "buttonmiddle"));

        // Name, description, gain text, gain, cost, level, maximum, raise button.
        const auto& panel = "upgrade2stage";
        EXPECT_LT(orderOf("upskillname" + i, panel), orderOf("upskillinfo" + i, panel));
        EXPECT_LT(orderOf("upskillinfoup" + i, panel), numberOrder("upskillinfonum" + i, panel));
        EXPECT_LT(numberOrder("upskillinfonum" + i, panel), numberOrder("upskillcost" + i, panel));
        EXPECT_LT(numberOrder("upskillcost" + i, panel), numberOrder("upskilllv" + i, panel));
        EXPECT_LT(numberOrder("upskilltotlv" + i, panel), orderOf("upskill" + i, panel));
    }
    EXPECT_GE(top("upskillname0"), f + 100);
    EXPECT_LT(top("upskillinfo0"), f + 158);
}

TEST_F(SkillUpgradeBuildTest, TheResetQuestionStandsOnItsPlateBetweenTitleAndButtons) {
    layer("resetstage");
    SkillUpgradeBuild::buildReset(context(), "resetstage");
    const int line = PanelBuildFixture::line("resetstagebg2");
    EXPECT_DOUBLE_EQ(top("resetstagebg3"), line + 8);
    EXPECT_DOUBLE_EQ(top("resetstagebg4"), line + 120);
    EXPECT_DOUBLE_EQ(top("resetstagebg5"), line + 125);
    EXPECT_DOUBLE_EQ(centreX("resetstagebg5"), 180);
    EXPECT_DOUBLE_EQ(top("resetstagebg6"), line + 297);
    EXPECT_DOUBLE_EQ(left("resetstageyes"), 100);
    EXPECT_DOUBLE_EQ(right("resetstageclose"), 360 - 100);
    EXPECT_DOUBLE_EQ(top("resetstageyes"), line + 310);
    EXPECT_LT(orderOf("resetstageclose", "resetstage"), orderOf("resetstageyes", "resetstage"));
    EXPECT_EQ(textureOf("resetstagebg3"), "info374");
    EXPECT_EQ(textureOf("resetstagebg5"), "info375");
}

}  // namespace
}  // namespace game::test
