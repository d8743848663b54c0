/*
 * Builds the small panels one at a time on layers of their own and checks how their parts lie: the
 * gift code keypad, the about panel, the book and the yes or no question. Positions are mostly
 * compared with one another and not with fixed numbers, so a panel may move as a whole without
 * failing a test. The order of children counts too, as later ones are drawn over earlier ones.
 */
#include "services/SmallPanelsBuild.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/PanelBuildFixture.h"

namespace game::test {
namespace {

class SmallPanelsBuildTest : public PanelBuildFixture {
protected:
    // Makes the layer first, then hands its key to the builder, which puts its parts on that
    // layer.
    template <class Build>
    void build(const std::string& key, Build make) {
        layer(key);
        make(context(), key);
    }
    static std::string place(int index) { return "keything" + std::to_string(index); }
};

// Read in index order, the places give the code: the top row left to right, then
// the bottom row.
TEST_F(SmallPanelsBuildTest, TheKeypadPlacesFormTwoRowsOfFourMadeColumnByColumn) {
    build("keystage", SmallPanelsBuild::buildGiftCode);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(textureOf(place(i)), "image101") << place(i);
        // Places 0 to 3 must share the top of place 0, and places 4 to 7 that of place 4.
        EXPECT_DOUBLE_EQ(top(place(i)), top(place(i < 4 ? 0 : 4))) << place(i);
        // Places 0 and 4 begin a row and have no neighbour to their left to be compared with.
        if (i % 4 != 0) {
            EXPECT_GT(left(place(i)), left(place(i - 1))) << place(i);
        }
    }
    EXPECT_GT(top("keything4"), top("keything0"));
    EXPECT_DOUBLE_EQ(left("keything4"), left("keything0"));
    // The places are made in another order than they are read: place 4, below place 0, comes
    // second, ahead of place 1. Comparing each with the one made before it proves the whole chain.
    const int made[] = {0, 4, 1, 5, 2, 6, 3, 7};
    for (int i = 1; i < 8; ++i) {
        EXPECT_LT(orderOf(place(made[i - 1]), "keystage"), orderOf(place(made[i]), "keystage"));
    }
    EXPECT_EQ(middleOf("keyclose"), "button016");
    EXPECT_EQ(middleOf("keyyes"), "button075");
}

TEST_F(SmallPanelsBuildTest, EachPanelDrawsOverItsShadeWithItsOwnButtons) {
    struct Panel {
        const char* layer;
        void (*make)(const BuildContext&, const std::string&);
    };
    const Panel panels[] = {
        {"aboutstage", SmallPanelsBuild::buildAbout},
        {"bookstage", SmallPanelsBuild::buildBook},
        {"yesstage", SmallPanelsBuild::buildYesNo},
    };
    // The panels are built into one fixture and stay there, so the checks after the loop can still
    // read them.
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.layer);
        build(p.layer, p.make);
        // Child 0 is the lowest, so the shade lies under everything else on the panel.
        EXPECT_EQ(orderOf(p.layer + std::string("bg"), p.layer), 0);
        EXPECT_TRUE(img.at(p.layer + std::string("close")).visible());
    }
    // One-button panels give their close the confirm look; the question has two.
    EXPECT_EQ(middleOf("aboutstageclose"), "button075");
    EXPECT_EQ(middleOf("yesstageclose"), "button016");
    EXPECT_LT(right("yesstageyes"), left("yesstageclose"));
    EXPECT_EQ(button("aboutstagebg4").downTexture()->name(), "info384");
}

TEST_F(SmallPanelsBuildTest, TheBookShowsItsPageOnItsBackingWithArrowsBelow) {
    build("bookstage", SmallPanelsBuild::buildBook);
    EXPECT_DOUBLE_EQ(top("bookstageinfo"), top("bookstagebg5"));
    EXPECT_DOUBLE_EQ(centreX("bookstageinfo"), centreX("bookstagebg5"));
    // The page shares its top and centre with the backing, so it must come later in the order or
    // the backing would cover it.
    EXPECT_GT(orderOf("bookstageinfo", "bookstage"), orderOf("bookstagebg5", "bookstage"));
    EXPECT_EQ(textureOf("bookstageinfo"), "book000");
    EXPECT_DOUBLE_EQ(top("bookstageleft"), top("bookstageright"));
    EXPECT_LT(right("bookstageleft"), left("bookstageright"));
    EXPECT_EQ(button("bookstageleft").downTexture()->name(), "button101");
    // The arrows are drawn by their faces alone, with no middle picture laid over them.
    EXPECT_FALSE(img.has("bookstageleftbuttonmiddle"));
}

}  // namespace
}  // namespace game::test
