#include "services/SmallPanelsBuild.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/PanelBuildFixture.h"

namespace game::test {
namespace {

class SmallPanelsBuildTest : public PanelBuildFixture {
protected:
    template <class Build>
    int build(const std::string& key, Build make) {
        layer(key);
        make(context(), key);
        return line(key + "bg2");
    }
};

// Read in index order, the places give the code: the top row left to right, then
// the bottom row.
TEST_F(SmallPanelsBuildTest, TheKeypadPlacesFormTwoRowsOfFourMadeColumnByColumn) {
    const int f = build("keystage", SmallPanelsBuild::buildGiftCode);
    struct Place {
        int index, x, y;
    };
    const Place corners[] = {{0, 69, 100}, {3, 243, 100}, {4, 69, 160}, {7, 243, 160}, {5, 127, 160}};
    for (const Place& p : corners) {
        const std::string key = "keything" + std::to_string(p.index);
        EXPECT_DOUBLE_EQ(left(key), p.x) << key;
        EXPECT_DOUBLE_EQ(top(key), f + p.y) << key;
        EXPECT_EQ(textureOf(key), "image101") << key;
    }
    const int made[] = {0, 4, 1, 5, 2, 6, 3, 7};
    for (int i = 1; i < 8; ++i) {
        EXPECT_LT(orderOf("keything" + std::to_string(made[i - 1]), "keystage"),
                  orderOf("keything" + std::to_string(made[i]), "keystage"));
    }
    EXPECT_DOUBLE_EQ(left("keyyes"), 90);
    EXPECT_DOUBLE_EQ(right("keyclose"), 360 - 90);
    EXPECT_DOUBLE_EQ(top("keyyes"), f + 310);
    EXPECT_EQ(middleOf("keyclose"), "button016");
    EXPECT_EQ(middleOf("keyyes"), "button075");
}

// The box counts its places from 34 below the frame's top.
TEST_F(SmallPanelsBuildTest, TheTreasureBoxStandsOnTwoLinesBelowItsShiftedBase) {
    screen(540, 961);  // the frame's top at 130.33: the base is the whole 164
    layer("boxstage");
    SmallPanelsBuild::buildBox(context(), "boxstage");
    const int base = line("boxstagebg2") + 34;
    EXPECT_EQ(base, 164);
    struct Place {
        const char* key;
        int below;
    };
    const Place places[] = {{"boxstagebg3", -25}, {"boxstagebg5", 67}, {"Boxboxname", 69}, {"Boxget", 71},
                            {"Boxget2", 71},      {"Boxbox", 102},     {"Boxgettype", 106}, {"Boxshengwu", 107},
                            {"boxstagebg7", 264}, {"boxstageclose", 276}};
    for (const Place& p : places) {
        EXPECT_DOUBLE_EQ(top(p.key), base + p.below) << p.key;
        EXPECT_DOUBLE_EQ(centreX(p.key), 180) << p.key;
    }
    EXPECT_DOUBLE_EQ(numberLeft("Boxgetzuan"), 200);
    EXPECT_DOUBLE_EQ(numberTop("Boxgetzuan"), base + 74);
    EXPECT_EQ(button("Boxbox").downTexture()->name(), "image063");
    EXPECT_EQ(textureOf("Boxget2"), "image169n");
    // The caption line lies under the pictures that replace the box.
    EXPECT_LT(orderOf("Boxbox", "boxstage"), orderOf("Boxgettype", "boxstage"));
}

TEST_F(SmallPanelsBuildTest, EachPanelPutsItsTitleFootBarAndButtonsOnItsOwnLines) {
    struct Panel {
        const char* layer;
        void (*make)(const BuildContext&, const std::string&);
        const char* title;
        int titleBelow;
        const char* footBar;
    };
    const Panel panels[] = {
        {"aboutstage", SmallPanelsBuild::buildAbout, "aboutstagebg3", 6, "aboutstagebg5"},
        {"bookstage", SmallPanelsBuild::buildBook, "bookstagebg3", 8, "bookstagebg4"},
        {"getappstage", SmallPanelsBuild::buildGetApp, "getappstagebg3", 8, "getappstagebg4"},
        {"yesstage", SmallPanelsBuild::buildYesNo, "yesstagebg3", 8, "yesstagebg6"},
    };
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.layer);
        const int f = build(p.layer, p.make);
        EXPECT_DOUBLE_EQ(top(p.layer + std::string("bg2")), (640 - 300) / 2.0 - 40);
        EXPECT_DOUBLE_EQ(top(p.title), f + p.titleBelow);
        EXPECT_DOUBLE_EQ(top(p.footBar), f + 297);
        EXPECT_DOUBLE_EQ(top(p.layer + std::string("close")), f + 310);
        EXPECT_EQ(orderOf(p.layer + std::string("bg"), p.layer), 0);
    }
    // One-button panels centre their confirm-look close; the question has two.
    EXPECT_DOUBLE_EQ(centreX("aboutstageclose"), 180);
    EXPECT_EQ(middleOf("aboutstageclose"), "button075");
    EXPECT_DOUBLE_EQ(left("yesstageyes"), 100);
    EXPECT_DOUBLE_EQ(right("yesstageclose"), 360 - 100);
    EXPECT_EQ(middleOf("yesstageclose"), "button016");
    EXPECT_EQ(button("aboutstagebg4").downTexture()->name(), "info384");
}

TEST_F(SmallPanelsBuildTest, TheBookShowsItsPageOnItsBackingWithArrowsBelow) {
    const int f = build("bookstage", SmallPanelsBuild::buildBook);
    EXPECT_DOUBLE_EQ(top("bookstageinfo"), top("bookstagebg5"));
    EXPECT_DOUBLE_EQ(centreX("bookstageinfo"), centreX("bookstagebg5"));
    EXPECT_GT(orderOf("bookstageinfo", "bookstage"), orderOf("bookstagebg5", "bookstage"));
    EXPECT_EQ(textureOf("bookstageinfo"), "book000");
    EXPECT_DOUBLE_EQ(top("bookstageleft"), f + 246);
    EXPECT_DOUBLE_EQ(top("bookstageright"), f + 246);
    EXPECT_DOUBLE_EQ(left("bookstageleft"), 45);
    EXPECT_DOUBLE_EQ(right("bookstageright"), 360 - 45);
    EXPECT_EQ(button("bookstageleft").downTexture()->name(), "button101");
    EXPECT_FALSE(img.has("bookstageleftbuttonmiddle"));
}

}  // namespace
}  // namespace game::test
