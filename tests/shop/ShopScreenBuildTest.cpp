/*
 * Builds the shop's layer and checks where its parts lie, how they are stacked and which textures
 * they carry. Positions are mostly compared between parts and not with fixed coordinates, so the
 * grid can move as a whole without breaking a test. The order within the layer matters as much as
 * the place, because a later part is drawn over an earlier one.
 */
#include "shop/ShopScreenBuild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/PanelBuildFixture.h"

namespace game::test {
namespace {

class ShopScreenBuildTest : public PanelBuildFixture {
protected:
    void SetUp() override {
        PanelBuildFixture::SetUp();
        // build() receives just the layer's name, so the layer has to exist before the call.
        layer("shopstage");
        ShopScreenBuild::build(context(), "shopstage");
    }
    // Gives the distance between a number's first two glyphs with the screen scale divided out.
    // The number needs at least two glyphs.
    double glyphStep(const std::string& key) {
        const auto& glyphs = *img.glyphs(key);
        return (glyphs.at(1)->x() - glyphs.at(0)->x()) / sysinfo.scale;
    }
};

// Slot i sits in column i mod 6 and row i div 6; its parts keep their offsets.
TEST_F(ShopScreenBuildTest, SlotsFillFourRowsOfSixFromTheTopLeft) {
    const auto slot = [](const char* part, int i) { return part + std::to_string(i); };
    for (int i = 0; i < ShopScreenBuild::kSlots; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        // i % 6 is the top slot of the same column and i / 6 * 6 the first slot of the same row,
        // so slot 15 is compared with slots 3 and 12.
        EXPECT_DOUBLE_EQ(left(slot("shopthing", i)), left(slot("shopthing", i % 6)));
        EXPECT_DOUBLE_EQ(top(slot("shopthing", i)), top(slot("shopthing", i / 6 * 6)));
        // A slot in the first column has no left neighbour: slot 6 would be compared with slot 5,
        // at the far end of the row above.
        if (i % 6) {
            EXPECT_GT(left(slot("shopthing", i)), left(slot("shopthing", i - 1)));
        }
        if (i >= 6) {
            EXPECT_GT(top(slot("shopthing", i)), top(slot("shopthing", i - 6)));
        }
        for (const char* part : {"shopthingsell", "shopthingtypesell", "shopthingbg", "shopthingx"}) {
            // Slot 0 sets the offset between a cell and its parts, and the other slots have to
            // repeat it.
            EXPECT_DOUBLE_EQ(left(slot(part, i)) - left(slot("shopthing", i)), left(slot(part, 0)) - left("shopthing0"))
                << part;
            EXPECT_DOUBLE_EQ(top(slot(part, i)) - top(slot("shopthing", i)), top(slot(part, 0)) - top("shopthing0"))
                << part;
        }
        // Numbers are rows of glyphs, so their corners come from helpers of their own.
        for (const char* number : {"shopthingnum", "shopthingpirce"}) {
            EXPECT_DOUBLE_EQ(numberLeft(slot(number, i)) - left(slot("shopthing", i)),
                             numberLeft(slot(number, 0)) - left("shopthing0"))
                << number;
            EXPECT_DOUBLE_EQ(numberTop(slot(number, i)) - top(slot("shopthing", i)),
                             numberTop(slot(number, 0)) - top("shopthing0"))
                << number;
        }
        EXPECT_EQ(textureOf(slot("shopthing", i)), "image150");
        EXPECT_EQ(textureOf(slot("shopthingx", i)), "numxw");
    }
}

TEST_F(ShopScreenBuildTest, SlotsAreMadeColumnByColumnWithTheBadgesOverTheSelectionFrame) {
    std::vector<int> slots(ShopScreenBuild::kSlots);
    for (int i = 0; i < ShopScreenBuild::kSlots; ++i) slots[i] = i;
    // Sorting the slot numbers by their place in the layer turns the stacking order into a list
    // that can be compared whole.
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
    // Slot 23 comes last in the order above, so its price lying under the frame stands for the
    // slots before it.
    EXPECT_LT(numberOrder("shopthingpirce23", "shopstage"), orderOf("shopstagechoose", "shopstage"));
    for (int i = 0; i < ShopScreenBuild::kSlots; ++i) {
        // A badge made before the frame would be covered by it as soon as its slot is selected.
        EXPECT_LT(orderOf("shopstagechoose", "shopstage"),
                  orderOf("shopthingtypesell" + std::to_string(i), "shopstage"));
    }
    EXPECT_LT(orderOf("shopthingtypesell23", "shopstage"), orderOf("shopstageinfo", "shopstage"));
}

TEST_F(ShopScreenBuildTest, TheFootRowAndTheSelectionFrameStartWhereTheShopExpects) {
    const char* row[] = {"shopstageinfo", "shopstagebuy", "shopstageuse", "shopstageclose"};
    for (int b = 1; b < 4; ++b) {
        EXPECT_DOUBLE_EQ(top(row[b]), top(row[0])) << row[b];
        // Comparing the right edge of one button with the left edge of the next also shows that
        // the two do not overlap.
        EXPECT_LT(right(row[b - 1]), left(row[b])) << row[b];
    }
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
    // A step of 10 between glyphs 12 wide makes neighbours overlap by 2.
    EXPECT_DOUBLE_EQ(glyphStep("shopthingpirce7"), 10);
    EXPECT_DOUBLE_EQ(glyphStep("shopstagezuannum"), 10);
    EXPECT_EQ(img.glyphs("shopthingnum3")->size(), 4u);
}

}  // namespace
}  // namespace game::test
