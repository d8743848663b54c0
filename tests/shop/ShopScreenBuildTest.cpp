#include "shop/ShopScreenBuild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/PanelBuildFixture.h"

namespace game::test {
namespace {

// The shop on a 540 x 961 screen: the head frame's top falls at 83.83 design pixels,
// and every element must stand on the whole line 83.
class ShopScreenBuildTest : public PanelBuildFixture {
protected:
    void SetUp() override {
        PanelBuildFixture::SetUp();
        screen(540, 961);
        layer("shopstage");
        ShopScreenBuild::build(context(), "shopstage");
        f = line("shopstagebg1");
    }
    double glyphStep(const std::string& key) {
        const auto& glyphs = *img.glyphs(key);
        return (glyphs.at(1)->x() - glyphs.at(0)->x()) / sysinfo.scale;
    }
    int f = 0;
};

TEST_F(ShopScreenBuildTest, TheHeadFrameFixesTheLineCutToAWholePixel) {
    EXPECT_DOUBLE_EQ(top("shopstagebg1"), (961 / 1.5 - 95) / 2 - 189);
    EXPECT_EQ(f, 83);
    EXPECT_DOUBLE_EQ(top("shopstagebg4"), f + 98);
    EXPECT_DOUBLE_EQ(top("shopstagebg6"), f + 98);
    EXPECT_DOUBLE_EQ(top("shopstagebg5"), f + 396);
    EXPECT_DOUBLE_EQ(right("shopstagebg2"), 360 - 45);
    EXPECT_DOUBLE_EQ(top("shopstagebg2"), f + 10);
    EXPECT_DOUBLE_EQ(numberLeft("shopstagezuannum"), 236);
    EXPECT_DOUBLE_EQ(numberLeft("shopstagezunum"), 296);
    EXPECT_DOUBLE_EQ(numberTop("shopstagezunum"), f + 14);
}

// Slot i sits in column i mod 6 and row i div 6; its parts keep their offsets.
TEST_F(ShopScreenBuildTest, SlotsFillFourRowsOfSixFromTheTopLeft) {
    struct Slot {
        int index, x, y;
    };
    const Slot slots[] = {{0, 26, 110}, {5, 286, 110}, {6, 26, 180}, {13, 78, 250}, {23, 286, 320}};
    for (const Slot& s : slots) {
        const std::string i = std::to_string(s.index);
        SCOPED_TRACE("slot " + i);
        for (const char* part : {"shopthing", "shopthingsell", "shopthingtypesell"}) {
            EXPECT_DOUBLE_EQ(left(part + i), s.x) << part;
            EXPECT_DOUBLE_EQ(top(part + i), f + s.y) << part;
        }
        EXPECT_DOUBLE_EQ(left("shopthingbg" + i), s.x + 4);
        EXPECT_DOUBLE_EQ(top("shopthingbg" + i), f + s.y + 49);
        EXPECT_DOUBLE_EQ(left("shopthingx" + i), s.x + 13);
        EXPECT_DOUBLE_EQ(top("shopthingx" + i), f + s.y + 34);
        EXPECT_DOUBLE_EQ(numberLeft("shopthingnum" + i), s.x + 16);
        EXPECT_DOUBLE_EQ(numberTop("shopthingnum" + i), f + s.y + 34);
        EXPECT_DOUBLE_EQ(numberLeft("shopthingpirce" + i), s.x + 22);
        EXPECT_DOUBLE_EQ(numberTop("shopthingpirce" + i), f + s.y + 53);
        EXPECT_EQ(textureOf("shopthing" + i), "image150");
        EXPECT_EQ(textureOf("shopthingx" + i), "numxw");
    }
}

TEST_F(ShopScreenBuildTest, SlotsAreMadeColumnByColumnWithTheBadgesOverTheSelectionFrame) {
    std::vector<int> slots(ShopScreenBuild::kSlots);
    for (int i = 0; i < ShopScreenBuild::kSlots; ++i) slots[i] = i;
    std::sort(slots.begin(), slots.end(), [this](int a, int b) {
        return orderOf("shopthing" + std::to_string(a), "shopstage") <
               orderOf("shopthing" + std::to_string(b), "shopstage");
    });
    const std::vector<int> byColumn = {0, 6, 12, 18, 1, 7, 13, 19, 2, 8, 14, 20,
                                       3, 9, 15, 21, 4, 10, 16, 22, 5, 11, 17, 23};
    EXPECT_EQ(slots, byColumn);

    // A slot's own parts in their order, and everything of the grid under the frame.
    EXPECT_LT(orderOf("shopthing0", "shopstage"), orderOf("shopthingbg0", "shopstage"));
    EXPECT_LT(orderOf("shopthingbg0", "shopstage"), orderOf("shopthingsell0", "shopstage"));
    EXPECT_LT(orderOf("shopthingx0", "shopstage"), numberOrder("shopthingnum0", "shopstage"));
    EXPECT_LT(numberOrder("shopthingnum0", "shopstage"), numberOrder("shopthingpirce0", "shopstage"));
    EXPECT_LT(numberOrder("shopthingpirce23", "shopstage"), orderOf("shopstagechoose", "shopstage"));
    for (int i = 0; i < ShopScreenBuild::kSlots; ++i) {
        EXPECT_LT(orderOf("shopstagechoose", "shopstage"),
                  orderOf("shopthingtypesell" + std::to_string(i), "shopstage"));
    }
    EXPECT_LT(orderOf("shopthingtypesell23", "shopstage"), orderOf("shopstageinfo", "shopstage"));
}

TEST_F(ShopScreenBuildTest, DetailsAndButtonsStandOnTheirLines) {
    struct Place {
        const char* key;
        double x, y;
    };
    const Place places[] = {{"shopthingtype", 40, 40}, {"shopthingname", -8, 8}, {"shopthinginfo", 113, 32},
                            {"shopthingsellee", 100, 7}, {"shopstageinfo", 35, 409}, {"shopstagebuy", 110, 409}};
    for (const Place& p : places) {
        EXPECT_DOUBLE_EQ(left(p.key), p.x) << p.key;
        EXPECT_DOUBLE_EQ(top(p.key), f + p.y) << p.key;
    }
    EXPECT_DOUBLE_EQ(right("shopstageuse"), 360 - 110);
    EXPECT_DOUBLE_EQ(right("shopstageclose"), 360 - 35);
    EXPECT_DOUBLE_EQ(top("shopstageclose"), f + 409);
    EXPECT_DOUBLE_EQ(numberLeft("shopthinginfopirce"), 151);
    EXPECT_DOUBLE_EQ(numberTop("shopthinginfopirce"), f + 13);
    // The selection frame waits on the default slot until the shop places it.
    EXPECT_DOUBLE_EQ(left("shopstagechoose"), left("shopthing5"));
    EXPECT_DOUBLE_EQ(top("shopstagechoose"), top("shopthing5"));
}

TEST_F(ShopScreenBuildTest, ButtonsAndWidgetsHaveTheirOwnLooks) {
    EXPECT_EQ(middleOf("shopstageclose"), "button027");
    EXPECT_EQ(button("shopstageclose").upTexture()->name(), "button015");
    EXPECT_EQ(button("shopstagebuy").downTexture()->name(), "button102");
    EXPECT_EQ(middleOf("shopstageinfo"), "button217");
    EXPECT_EQ(middleOf("shopstageuse"), "button031");
    // The full price alone is drawn without overlap; the glyphs are 12 wide.
    EXPECT_DOUBLE_EQ(glyphStep("shopthinginfopirce"), 12);
    EXPECT_DOUBLE_EQ(glyphStep("shopthingpirce7"), 10);
    EXPECT_DOUBLE_EQ(glyphStep("shopstagezuannum"), 10);
    EXPECT_EQ(img.glyphs("shopthingnum3")->size(), 4u);
}

}  // namespace
}  // namespace game::test
