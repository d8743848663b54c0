/*
 * Builds number widgets on a bare layer, writes values to them and compares the outcome as text. A
 * widget is a container holding a row of glyph pictures, so the checks read which picture a glyph
 * has, whether it shows and at which whole pixel it stands. The fixture passes the same overlap of
 * 2 when it makes and when it writes. A widget has to be made under its key before a write can
 * reach it, and it keeps pictures, places and visibility from one write to the next, which several
 * tests rely on.
 */
#include "ui/NumberWidgets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameError.h"
#include "data/BigInt.h"
#include "ui/UiFixture.h"

namespace game::test {
namespace {

// Widgets on the layer "host". At t = 2 a glyph (12 design pixels wide) is drawn
// 24 pixels wide; with the overlap of 2 the step is 20 and the point pull 4.
class NumberWidgetsTest : public UiFixture {
protected:
    // 720 by 1280 is twice the 360 by 640 design screen, so t = 2. The pixel places in most
    // expected strings hold at this scale alone; tests that need another scale call screen again.
    void SetUp() override {
        UiFixture::SetUp();
        screen(720, 1280);
    }

    // Safe to repeat within a test: the codec and the "host" layer are set up again after the
    // screen changes, so widgets made next belong to the new scale.
    void screen(int width, int height) {
        useScreen(width, height);
        sysinfo.codec = std::make_shared<BigInt>();
        layer("host");
    }

    void make(const std::string& key, int digits = NumberWidgets::kFourGlyphs, const std::string& colour = "w") {
        numbers.makeNumber(sparr, sysinfo, img, key, "host", 0, 0, digits, 2, colour);
    }
    // The digit count and colour may differ from those the widget was made with; some tests use
    // this to write fewer glyphs or another picture set.
    void write(const core::Value& value, const std::string& key, int digits = NumberWidgets::kFourGlyphs,
               const std::string& colour = "w", bool packed = false) {
        numbers.writeNumber(value, img, sysinfo, key, digits, 2, colour, packed);
    }

    // Each glyph as "<picture> @<x>", with " hidden" when it does not show.
    std::string looks(const std::string& key) {
        std::string out;
        for (const auto& glyph : *img.glyphs(key)) {
            if (!out.empty()) out += ", ";
            // The x is in real pixels relative to the container. Hidden glyphs keep their x in the
            // text, so a wrong centring shift shows even where nothing is drawn.
            out += glyph->textureName() + (glyph->visible() ? "" : " hidden") + " @" +
                   core::Value::numberToText(glyph->x());
        }
        return out;
    }

    NumberWidgets numbers;
};

// Up to 999 the digits stand as they are; above that, size letters take over and the rest is cut,
// not rounded, so 999999999 gives 999m. One leading digit leaves room for a decimal: 1234567
// becomes 1.2m, while 12345678 becomes 12m. Unused glyphs on the left are hidden and the row moves
// half a step left for each: 42 hides two, so it starts at -20 and its digits stand at 20 and 40.
// Values of 1e27 and more stay at 999y. Text values keep digits that a double would lose.
TEST_F(NumberWidgetsTest, FourGlyphsShortenByTheLengthOfTheNumber) {
    struct Row {
        core::Value value;
        const char* shown;
    };
    const Row rows[] = {
        {0, "num0w hidden @-30, num0w hidden @-10, num0w hidden @10, num0w @30"},
        {7, "num0w hidden @-30, num0w hidden @-10, num0w hidden @10, num7w @30"},
        {42, "num0w hidden @-20, num0w hidden @0, num4w @20, num2w @40"},
        {999, "num0w hidden @-10, num9w @10, num9w @30, num9w @50"},
        // t / 2 before the point, and the glyph after it pulled 4 pixels left.
        {1000, "num1w @1, numdw @21, num0w @37, numkw @57"},
        {12345, "num0w hidden @-10, num1w @10, num2w @30, numkw @50"},
        {123456, "num1w @0, num2w @20, num3w @40, numkw @60"},
        {1234567, "num1w @1, numdw @21, num2w @37, nummw @57"},
        {12345678, "num0w hidden @-10, num1w @10, num2w @30, nummw @50"},
        {999999999, "num9w @0, num9w @20, num9w @40, nummw @60"},
        {1000000000, "num1w @1, numdw @21, num0w @37, numgw @57"},
        {1000000000000, "num1w @1, numdw @21, num0w @37, numtw @57"},
        {123456789012345, "num1w @0, num2w @20, num3w @40, numtw @60"},
        {12345678901234567, "num0w hidden @-10, num1w @10, num2w @30, numpw @50"},
        {1000000000000000000, "num1w @1, numdw @21, num0w @37, numew @57"},
        {1e21, "num1w @1, numdw @21, num0w @37, numzw @57"},
        {"12345678901234567890123", "num0w hidden @-10, num1w @10, num2w @30, numzw @50"},
        {1e24, "num1w @1, numdw @21, num0w @37, numyw @57"},
        {1e26, "num1w @0, num0w @20, num0w @40, numyw @60"},
        {"987654321098765432109876543", "num9w @0, num8w @20, num7w @40, numyw @60"},
        {1e27, "num9w @0, num9w @20, num9w @40, numyw @60"},
        {1e40, "num9w @0, num9w @20, num9w @40, numyw @60"},
        {"--", "num0w hidden @-20, num0w hidden @0, num-w @20, num-w @40"},
    };
    // One widget serves all rows, so a write must also undo the last one: 1000 has to show the
    // first glyph again after 999 hid it.
    make("gold");
    for (const Row& row : rows) {
        write(row.value, "gold");
        EXPECT_EQ(looks("gold"), row.shown) << row.value.toText();
    }
}

// For 1000 the first x is 0.75, cut to 0. Then 0 + 17.25 gives 17, 17 + 17.25 - 3 = 31.25 gives
// 31, and 31 + 17.25 = 48.25 gives 48. Cutting only at the end would give 0, 18, 32 and 49
// instead.
TEST_F(NumberWidgetsTest, EachGlyphIsCutToAWholePixelBeforeTheNextIsPlaced) {
    // t = 1.5 and an overlap of 0.5: the step is 18 - 0.75 = 17.25, the pull 3.
    screen(540, 960);
    numbers.makeNumber(sparr, sysinfo, img, "score", "host", 0, 0, NumberWidgets::kFourGlyphs, 0.5);
    numbers.writeNumber(1000, img, sysinfo, "score", NumberWidgets::kFourGlyphs, 0.5);
    EXPECT_EQ(looks("score"), "num1w @0, numdw @17, num0w @31, numkw @48");
    // Two hidden glyphs shift the row by one step, -17.25, which is cut to -17; rounding down
    // would give -18.
    numbers.writeNumber(42, img, sysinfo, "score", NumberWidgets::kFourGlyphs, 0.5);
    EXPECT_EQ(looks("score"), "num0w hidden @-17, num0w hidden @0, num4w @17, num2w @34") << "cut toward zero";
}

// With a fixed count, a number that has too many digits fills the whole row with nines: 100 in two
// glyphs reads 99. A shorter one hides its leading zeros and is centred as in the four-glyph form,
// so 5 in two glyphs moves the row 10 pixels left.
TEST_F(NumberWidgetsTest, FixedCountsCentreShortNumbersAndShowNinesForLongOnes) {
    make("attack", 1);
    write(12, "attack", 1);
    EXPECT_EQ(looks("attack"), "num9w @0");
    write(0, "attack", 1);
    EXPECT_EQ(looks("attack"), "num0w @0") << "the last glyph is never hidden";

    make("level", 2);
    write(5, "level", 2);
    EXPECT_EQ(looks("level"), "num0w hidden @-10, num5w @10");
    write(100, "level", 2);
    EXPECT_EQ(looks("level"), "num9w @0, num9w @20");

    make("price", 6);
    write(1234567, "price", 6);
    EXPECT_EQ(looks("price"), "num9w @0, num9w @20, num9w @40, num9w @60, num9w @80, num9w @100")
        << "a fixed count never shortens with size letters";
}

// The sign is not drawn; the red set replaces whatever colour the caller passes, here "g" and then
// "y". The last write shows that red does not stick: a positive value returns to the colour of its
// own call.
TEST_F(NumberWidgetsTest, NegativeNumbersShowTheirMagnitudeInRed) {
    make("gold", NumberWidgets::kFourGlyphs, "g");
    write(-42, "gold", NumberWidgets::kFourGlyphs, "g");
    EXPECT_EQ(looks("gold"), "num0r hidden @-20, num0r hidden @0, num4r @20, num2r @40");
    write(-1234567.0, "gold", NumberWidgets::kFourGlyphs, "y");
    EXPECT_EQ(looks("gold"), "num1r @1, numdr @21, num2r @37, nummr @57");
    write(42, "gold", NumberWidgets::kFourGlyphs, "g");
    EXPECT_EQ(looks("gold"), "num0g hidden @-20, num0g hidden @0, num4g @20, num2g @40");
}

// TakeButton supplies the encoded form of the value. Both widgets of a pair get the same sequence
// of writes, so anything left over from an earlier value is equal on both sides and a difference
// can come only from the encoding. The one-glyph pair covers the overflow to nine, as with 42.
TEST_F(NumberWidgetsTest, EncodedNumbersDrawLikeTheirPlainValues) {
    make("plain");
    make("encoded");
    make("plainone", 1);
    make("encodedone", 1);
    for (double value : {0.0, 9.0, 42.0, -42.0, 1000.0, -54321.0, 123456789.0}) {
        write(value, "plain");
        write(sysinfo.codec->TakeButton(value), "encoded");
        EXPECT_EQ(looks("encoded"), looks("plain")) << value;
        write(value, "plainone", 1);
        write(sysinfo.codec->TakeButton(value), "encodedone", 1);
        EXPECT_EQ(looks("encodedone"), looks("plainone")) << value;
    }
}

TEST_F(NumberWidgetsTest, PackedModeRunsFromTheLeftAndLeavesVisibilityAlone) {
    make("count");
    write(42, "count");
    // Writing 42 first hid the first two glyphs. The packed write changes their pictures and
    // places but not that flag, so a caller that mixes both modes on one widget can lose leading
    // glyphs.
    write(1000, "count", NumberWidgets::kFourGlyphs, "w", true);
    EXPECT_EQ(looks("count"), "num1w hidden @0, numdw hidden @20, num0w @40, numkw @60")
        << "no centring, no pull; the glyphs hidden by the last write stay hidden";

    make("fresh");
    write(7, "fresh", NumberWidgets::kFourGlyphs, "w", true);
    EXPECT_EQ(looks("fresh"), "num0w @0, num0w @20, num0w @40, num7w @60") << "zeros stay visible";
}

// Writing 456 puts the 6 at 40. The two-glyph write of 7 then handles the first two glyphs alone,
// hiding one and centring the pair, while the third keeps its picture, place and visibility.
TEST_F(NumberWidgetsTest, AWriteOfFewerGlyphsLeavesTheRestAsTheyWere) {
    make("cost", 3);
    write(456, "cost", 3);
    write(7, "cost", 2);
    EXPECT_EQ(looks("cost"), "num0w hidden @-10, num7w @10, num6w @40");
}

TEST_F(NumberWidgetsTest, RefusesValuesWithoutGlyphsAndLeavesTheWidgetAsItWas) {
    make("gold");
    write(42, "gold");
    const std::string before = looks("gold");
    const core::Value refused[] = {2.5, "1.5", "12a", "-5x", core::Value(), core::Value::null(), true,
                                   core::Value::array({1, 2}), core::Value::object(), std::nan("")};
    // The look is compared after every refusal, so the value has to be checked in full before the
    // first glyph changes: "12a" must not leave a 1 and a 2 behind.
    for (const core::Value& value : refused) {
        EXPECT_THROW(write(value, "gold"), core::GameError) << value.toText();
        EXPECT_EQ(looks("gold"), before) << value.toText();
    }
    EXPECT_THROW(write("--", "gold", NumberWidgets::kFourGlyphs, "g"), core::GameError) << "only white has '-'";
    EXPECT_THROW(write(1, "gold", NumberWidgets::kFourGlyphs, "b"), core::GameError) << "no such set";
    EXPECT_THROW(write(1, "missing"), core::GameError);
    EXPECT_THROW(write(1, "gold", 5), core::GameError) << "the widget has four glyphs";
    EXPECT_EQ(looks("gold"), before);
}

TEST_F(NumberWidgetsTest, MakeNumberPlacesTheRowAtBothScales) {
    struct Row {
        Position posY;
        double top;  // in design pixels: the screen height is 640 of them
    };
    // A glyph is 23 design pixels high, so "center" gives 308.5 and "bottom26" gives 640 - 23 - 26
    // = 591. Words that name no vertical place, such as "right70", put the row at 0.
    const Row rows[] = {
        {10, 10},           {"center", (640 - 23) / 2.0}, {"center-40", (640 - 23) / 2.0 - 40},
        {"top", 0},         {"bottom", 640 - 23},         {"bottom26", 640 - 23 - 26},
        {"right70", 0},     {"middle", 0},
    };
    for (double t : {1.0, 1.5}) {
        screen(static_cast<int>(360 * t), static_cast<int>(640 * t));
        for (const Row& row : rows) {
            // A new row is placed differently from a written one: x is the index times the step,
            // cut once. At t = 1 the third glyph is at 2 * 11.5 = 23, where adding to the cut 11
            // would give 22. Reusing the key "n" leaves earlier containers on the host, so being
            // its last child proves the new one went on top.
            numbers.makeNumber(sparr, sysinfo, img, "n", "host", 12, row.posY, 3, 0.5, "y");
            const platform::Container& container = sparr.at("n");
            EXPECT_EQ(container.parent(), &sparr.at("host"));
            EXPECT_EQ(sparr.at("host").children().back().get(), &container) << "on top of the host";
            EXPECT_DOUBLE_EQ(container.x(), 12 * t);
            EXPECT_DOUBLE_EQ(container.y(), row.top * t) << row.posY.describe() << " at t = " << t;
        }
        // 12 design pixels less the 0.5 overlap: 11.5 at t = 1, 17.25 at t = 1.5, each x cut.
        EXPECT_EQ(looks("n"), t == 1 ? "num0y @0, num0y @11, num0y @23" : "num0y @0, num0y @17, num0y @34");
        for (const auto& glyph : *img.glyphs("n")) {
            EXPECT_EQ(glyph->parent(), &sparr.at("n"));
            EXPECT_EQ(glyph->scaleX(), t);
            EXPECT_EQ(glyph->y(), 0);
            EXPECT_TRUE(glyph->smoothing()) << "smoothing stays on below t = 2";
        }
    }
}

TEST_F(NumberWidgetsTest, GlyphsSkipSmoothingFromScaleTwo) {
    make("gold");
    write(5, "gold");
    for (const auto& glyph : *img.glyphs("gold")) EXPECT_FALSE(glyph->smoothing());
}

// A missing layer, a glyph count out of range or an unknown colour must be found before the first
// change, or the host would keep a half-built widget.
TEST_F(NumberWidgetsTest, MakeNumberRefusesBeforeMakingAnything) {
    EXPECT_THROW(numbers.makeNumber(sparr, sysinfo, img, "n", "nolayer"), core::GameError);
    EXPECT_THROW(numbers.makeNumber(sparr, sysinfo, img, "n", "host", 0, 0, 10), core::GameError);
    EXPECT_THROW(numbers.makeNumber(sparr, sysinfo, img, "n", "host", 0, 0, -1), core::GameError);
    EXPECT_THROW(numbers.makeNumber(sparr, sysinfo, img, "n", "host", 0, 0, 0, 0, "blue"), core::GameError);
    EXPECT_FALSE(img.has("n"));
    EXPECT_FALSE(sparr.has("n"));
    EXPECT_EQ(sparr.at("host").numChildren(), 0);
}

// The key moves to the new widget, but the old container stays a child of the host and can no
// longer be reached by name. Call removeNumber first when the old row should go.
TEST_F(NumberWidgetsTest, RebuildingAKeyLeavesTheOldWidgetOnScreenUnnamed) {
    make("gold");
    auto first = sparr.get("gold");
    make("gold");
    EXPECT_NE(sparr.get("gold"), first);
    EXPECT_EQ(first->parent(), &sparr.at("host"));
    EXPECT_EQ(sparr.at("host").numChildren(), 2);
}

TEST_F(NumberWidgetsTest, RemoveNumberDisposesTheGlyphsAndTakesTheContainerOff) {
    make("gold");
    // Copies of the glyph and container pointers are taken first, because removal drops both
    // entries and the state afterwards could not be read by key.
    const std::vector<std::shared_ptr<platform::Image>> glyphs = *img.glyphs("gold");
    auto container = sparr.get("gold");
    numbers.removeNumber(sparr, sysinfo, img, "gold", "host");
    EXPECT_EQ(container->parent(), nullptr);
    EXPECT_EQ(container->numChildren(), 0);
    for (const auto& glyph : glyphs) EXPECT_TRUE(glyph->isDisposed());
    EXPECT_FALSE(img.has("gold"));
    EXPECT_FALSE(sparr.has("gold"));

    // A wrong owner: the widget is emptied and forgotten, its container stays put.
    layer("other");
    make("gems");
    auto gems = sparr.get("gems");
    numbers.removeNumber(sparr, sysinfo, img, "gems", "other");
    EXPECT_EQ(gems->parent(), &sparr.at("host"));
    EXPECT_EQ(gems->numChildren(), 0);
    EXPECT_FALSE(img.has("gems"));

    EXPECT_NO_THROW(numbers.removeNumber(sparr, sysinfo, img, "gems", "host")) << "nothing left to remove";
}

}  // namespace
}  // namespace game::test
