/*
 * Builds the title layer and checks its pictures, the order of its buttons and the gaps between
 * them. Places are read in design pixels, so layouts for different screen heights can be compared.
 * One test walks through several heights, one checks names and order from a table, and one uses
 * the game's picture tables to see that nothing collides.
 */
#include "screens/title/TitleScreenBuild.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ui/MenuBuildFixture.h"

namespace game::test {
namespace {

class TitleScreenBuildTest : public MenuBuildFixture {
protected:
    void build(int width, int height) {
        screen(width, height);
        build();
    }
    void build() {
        layer("menustage");
        TitleScreenBuild::build(context(), "menustage");
        // The logo's top in design pixels, cut to a whole number: a top of 57.6 gives 57. It is
        // renewed by each build.
        base = static_cast<int>(std::trunc(img.at("logo").y() / sysinfo.scale));
    }
    int base = 0;
};

TEST_F(TitleScreenBuildTest, EverythingBelowTheLogoKeepsWholePixelsFromItsCutTop) {
    // Heights on which the logo lands between design pixels, so that its line is a cut.
    double cornerTop = -1;
    for (int height : {961, 1001, 1333}) {
        SCOPED_TRACE(height);
        useGameTables(540, height);
        build();
        // If the logo landed on a whole pixel, its top and the cut would be equal and this height
        // would prove nothing about the cut.
        ASSERT_NE(img.at("logo").y() / sysinfo.scale, base + 0.0) << "the logo should land between pixels";
        EXPECT_EQ(layoutFaults("startstage"), "");
        // The corner keeps its place whatever the logo does.
        if (cornerTop < 0) cornerTop = top("getapp");
        EXPECT_DOUBLE_EQ(top("getapp"), cornerTop);
        EXPECT_DOUBLE_EQ(top("rate"), cornerTop);
    }
}

TEST_F(TitleScreenBuildTest, TheLayerShowsWithItsButtonsInTheirOrder) {
    build(540, 960);
    const auto& title = sparr.at("startstage");
    EXPECT_TRUE(title.visible());
    EXPECT_EQ(sparr.at("menustage").getChildIndex(&title), 0);

    EXPECT_EQ(textureOf("startstagebg"), "image001");
    // The background is ten texture widths wide, and the scale turns that design width into screen
    // pixels.
    EXPECT_DOUBLE_EQ(img.at("startstagebg").width(), 10 * texture("image001")->width() * sysinfo.scale);
    // The logo takes touches as a button with itself as the pressed picture.
    EXPECT_EQ(button("logo").downTexture(), texture("image002"));
    EXPECT_FALSE(img.has("logobuttonmiddle"));

    struct Looks {
        const char* key;
        const char* face;
        const char* pressed;
        const char* middle;
    };
    const Looks looks[] = {
        {"start", "button009", "button100", "button010"},    {"encounterstart", "button213", "button100", "button214"},
        {"otherstart", "button218", "button100", "button219"}, {"renew", "button008", "button105", "button007"},
        {"rank", "button005", "button105", "button006"},     {"setting", "button004", "button105", "button003"},
        {"getapp", "button210", "button100", "button209"},   {"rate", "button220", "button100", "button221"},
    };
    // The logo is at index 1 and each table entry must follow the one before without a gap, which
    // puts start at 2 and rate, the eighth, at 9. The table's order is thus part of the check, and
    // a button added to the layer between these needs its row in the same place.
    int previous = orderOf("logo", "startstage");
    EXPECT_EQ(previous, 1);
    for (const Looks& l : looks) {
        EXPECT_EQ(textureOf(std::string(l.key) + "buttonup"), l.face) << l.key;
        EXPECT_EQ(button(l.key).downTexture()->name(), l.pressed) << l.key;
        EXPECT_EQ(middleOf(l.key), l.middle) << l.key;
        EXPECT_TRUE(img.at(l.key).visible()) << l.key;
        EXPECT_EQ(orderOf(l.key, "startstage"), ++previous) << l.key;
    }
}

TEST_F(TitleScreenBuildTest, TheGamesPicturesKeepTheLogoAndTheButtonsApart) {
    useGameTables();
    build();
    const char* column[] = {"logo", "start", "encounterstart", "otherstart", "rank"};
    // The column is compared in neighbouring pairs, each picture ending above the next one's top.
    // Since every pair is strictly apart, no two of the five can meet.
    for (int i = 0; i + 1 < 5; ++i) EXPECT_LT(bottom(column[i]), top(column[i + 1])) << column[i];
    EXPECT_LT(right("renew"), left("rank"));
    EXPECT_LT(right("rank"), left("setting"));
    EXPECT_GE(left("logo"), 0);
    EXPECT_LE(right("logo"), 360);
    EXPECT_FALSE(overlap("rate", "logo"));
    EXPECT_LT(bottom("rank"), 640);
    EXPECT_EQ(layoutFaults("startstage"), "");
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace game::test
