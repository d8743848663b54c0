#include "platform/sdl/TtfTextRasterizer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/texture/PixelPainter.h"
#include "platform/texture/PlaceholderArt.h"
#include "platform/texture/TextureSource.h"
#include "support/TempFolder.h"

using platform::FontLocator;
using platform::PixelPainter;
using platform::TextStyle;
using platform::TtfTextRasterizer;

namespace {

int inkedPixels(const platform::Pixels& pixels) {
    int count = 0;
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) count += pixels.rgba[i] > 128;
    return count;
}

// The rows and columns of the near-white label ink on a placeholder panel.
std::optional<PixelPainter::Extent> labelExtent(platform::Pixels pixels) {
    PixelPainter painter(pixels);
    std::optional<PixelPainter::Extent> extent;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const platform::Rgba p = painter.at(x, y);
            if (p.r < 200 || p.g < 200 || p.b < 200) continue;
            if (!extent) extent = PixelPainter::Extent{x, y, x, y};
            extent->left = std::min(extent->left, x);
            extent->right = std::max(extent->right, x);
            extent->bottom = y;
        }
    }
    return extent;
}

}  // namespace

// The fonts come with the game's packages (scripts/deps.sh).
TEST(TtfTextRasterizerTest, WritesLatinAndChineseTextWrappedToTheBox) {
    std::vector<std::string> reports;
    TtfTextRasterizer text(FontLocator().locate("", ""), [&](const std::string& m) { reports.push_back(m); });
    TextStyle style;
    style.sizePx = 16;
    auto latin = text.rasterize("Not enough gold", style, 200, 40);
    auto chinese = text.rasterize("\xE9\x87\x91\xE5\xB8\x81\xE4\xB8\x8D\xE8\xB6\xB3", style, 200, 40);  // 金币不足
    EXPECT_TRUE(reports.empty()) << reports.front();
    EXPECT_EQ(latin->width(), 200);
    EXPECT_EQ(latin->height(), 40);
    EXPECT_GT(inkedPixels(latin->pixels()), 40);
    EXPECT_GT(inkedPixels(chinese->pixels()), 40);

    // A narrow box takes the words on more lines.
    const auto oneLine = PixelPainter::inkExtent(text.rasterize("one two three", style, 300, 100)->pixels());
    const auto wrapped = PixelPainter::inkExtent(text.rasterize("one two three", style, 50, 100)->pixels());
    ASSERT_TRUE(oneLine && wrapped);
    EXPECT_GT(wrapped->bottom - wrapped->top, 2 * (oneLine->bottom - oneLine->top));
    EXPECT_EQ(inkedPixels(text.rasterize("   ", style, 50, 20)->pixels()), 0);
}

TEST(TtfTextRasterizerTest, MissingFontsAreReportedAndTheBitmapFaceWrites) {
    std::vector<std::string> reports;
    TtfTextRasterizer text({"", "/nonexistent/font.ttc", ""}, [&](const std::string& m) { reports.push_back(m); });
    TextStyle style;
    auto latin = text.rasterize("HP", style, 60, 20);
    auto chinese = text.rasterize("\xE9\x87\x91", style, 60, 20);
    EXPECT_GT(inkedPixels(latin->pixels()), 10);
    EXPECT_GT(inkedPixels(chinese->pixels()), 10);
    // One for the Latin face that was never found, one for the Chinese file that will
    // not open, one for the symbol face that was never found.
    EXPECT_EQ(reports.size(), 3u);
    text.rasterize("\xE9\x87\x91", style, 60, 20);
    EXPECT_EQ(reports.size(), 3u);
}

// The placeholders' symbols come from the symbol font (fonts-symbola); without it they
// are drawn from the Latin font where it has them, and the game says what to install.
TEST(TtfTextRasterizerTest, SymbolsComeFromTheSymbolFontOrTheLatinOneWithAReport) {
    const FontLocator::Fonts found = FontLocator().locate("", "");
    ASSERT_FALSE(found.symbol.empty()) << "scripts/deps.sh installs fonts-symbola";
    TextStyle symbols;
    symbols.sizePx = 24;
    symbols.symbols = true;
    std::vector<std::string> reports;
    TtfTextRasterizer text(found, [&](const std::string& m) { reports.push_back(m); });
    const std::string dragon = "\xF0\x9F\x90\x89", skull = "\xE2\x98\xA0";  // 🐉 ☠
    const int fromSymbols = inkedPixels(text.rasterize(dragon, symbols, 40, 40)->pixels());
    EXPECT_TRUE(reports.empty()) << reports.front();
    TextStyle plain = symbols;
    plain.symbols = false;
    EXPECT_GT(fromSymbols, 2 * inkedPixels(text.rasterize(dragon, plain, 40, 40)->pixels()))
        << "the Latin font has no dragon: the symbol font must draw it";

    TtfTextRasterizer without({found.latin, found.cjk, ""}, [&](const std::string& m) { reports.push_back(m); });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("fonts-symbola"), std::string::npos) << reports[0];
    EXPECT_GT(inkedPixels(without.rasterize(skull, symbols, 40, 40)->pixels()), 40) << "the Latin font's skull";
}

// The game's placeholder words go through this face, whose own wrapping would break
// a word too long for its line wherever it runs out of room.
TEST(TtfTextRasterizerTest, PlaceholderWordsAreShrunkRatherThanBrokenMidWord) {
    TtfTextRasterizer text(FontLocator().locate("", ""), {});
    platform::PlaceholderArt art(text);
    const auto word = labelExtent(art.paint("info900", {80, 200}, std::string("Unbreakable")));
    ASSERT_TRUE(word);
    EXPECT_GT(word->right - word->left, 3 * (word->bottom - word->top)) << "the word is not on one line";
    // Short words still share the box over several lines at a readable size.
    const auto lines = labelExtent(art.paint("info215", {80, 200}, std::string("not enough gold")));
    ASSERT_TRUE(lines);
    EXPECT_GT(lines->bottom - lines->top, 40);
}

// Measured, a text keeps its lines whole exactly when drawn at that width it takes no
// more rows than drawn in a box wide enough for any line: at every width from too
// narrow for a letter to roomy, in Latin and Chinese, one line and several.
TEST(TtfTextRasterizerTest, TellsByMeasureAloneWhetherAWidthBreaksALine) {
    TtfTextRasterizer text(FontLocator().locate("", ""), {});
    TextStyle style;
    style.sizePx = 14;
    style.align = platform::TextAlign::Center;
    const std::string texts[] = {"Damage/lv", "Gold\nper\nturn", "\xE9\x87\x91\xE5\xB8\x81\n\xE4\xB8\x8D\xE8\xB6\xB3",
                                 "W\nWWWW\nii"};
    for (const std::string& words : texts) {
        const auto roomy = PixelPainter::inkExtent(*text.layOut(words, style, 400).pixels);
        ASSERT_TRUE(roomy);
        int broken = 0, whole = 0;
        for (int width = 2; width <= 120; ++width) {
            SCOPED_TRACE(words + " at width " + std::to_string(width));
            const auto drawn = PixelPainter::inkExtent(*text.layOut(words, style, width).pixels);
            ASSERT_TRUE(drawn);
            const bool drawnWhole = drawn->bottom - drawn->top <= roomy->bottom - roomy->top;
            EXPECT_EQ(text.keepsLinesWhole(words, style, width), drawnWhole);
            ++(drawnWhole ? whole : broken);
        }
        EXPECT_GT(broken, 0);
        EXPECT_GT(whole, 0);
    }
    EXPECT_EQ(text.keepsLinesWhole("Damage", style, 0), std::nullopt);
}

// The painters' threads each draw with a rasterizer of their own, sharing the
// font files and the one FreeType library: every word picture of both languages
// comes out as it does drawn on one thread.
TEST(TtfTextRasterizerTest, PicturesPaintedOnManyThreadsAreThoseOfOne) {
    const std::filesystem::path assets = UMBRAFOLD_SOURCE_ASSETS;
    for (const std::string language : {"eng", "chn"}) {
        std::vector<std::string> names = {"image029", "button014", "num7r", "mob014"};
        std::ifstream words(assets / "text" / language / "common.txt");
        for (std::string line; std::getline(words, line) && names.size() < 120;) {
            if (!line.empty() && line[0] != '#' && line.find('\t') != std::string::npos) {
                names.push_back(line.substr(0, line.find('\t')));
            }
        }
        std::vector<std::string> reports;
        auto textures = [&](int painters) {
            return platform::TextureSource(
                platform::AssetFolder(assets), language,
                std::make_shared<TtfTextRasterizer>(FontLocator().locate("", ""), nullptr), nullptr,
                [&](const std::string& m) { reports.push_back(m); }, painters);
        };
        platform::TextureSource one = textures(0), many = textures(4);
        for (const std::string& name : names) many.getTexture(name);
        for (const std::string& name : names) {
            EXPECT_EQ(many.getTexture(name)->pixels().rgba, one.getTexture(name)->pixels().rgba)
                << language << " " << name;
        }
        EXPECT_TRUE(reports.empty()) << reports.front();
    }
}

// One font a face serves every size: text set in it after other sizes (and other
// styles) comes out as that of a rasterizer that never drew another size.
TEST(TtfTextRasterizerTest, EachSizeDrawsAsAFontOpenedAtThatSize) {
    const FontLocator::Fonts fonts = FontLocator().locate("", "");
    TtfTextRasterizer shared(fonts, nullptr);
    struct Case {
        const char* text;
        float sizePx;
        bool bold;
        bool symbols;
    };
    const Case cases[] = {
        {"Damage/lv", 20, false, false}, {"Damage/lv", 9, true, false},
        {"\xE9\x87\x91\xE5\xB8\x81", 14, false, false},  // 金币
        {"\xE2\x9A\x94", 27, false, true},                     // a symbol
        {"Damage/lv", 13, false, false}, {"\xE2\x9A\x94", 8, false, true},
        {"Damage/lv", 20, false, false},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.sizePx = c.sizePx;
        style.bold = c.bold;
        style.symbols = c.symbols;
        const auto drawn = shared.layOut(c.text, style, 120);
        const auto alone = TtfTextRasterizer(fonts, nullptr).layOut(c.text, style, 120);
        ASSERT_TRUE(drawn.pixels && alone.pixels) << c.text << " at " << c.sizePx;
        EXPECT_EQ(drawn.x, alone.x) << c.text << " at " << c.sizePx;
        EXPECT_EQ(drawn.pixels->width, alone.pixels->width) << c.text << " at " << c.sizePx;
        EXPECT_EQ(drawn.pixels->rgba, alone.pixels->rgba) << c.text << " at " << c.sizePx;
    }
}

// A face that will not open at one size is given up by every rasterizer that
// shares it, and said once.
TEST(TtfTextRasterizerTest, AFaceThatWillNotOpenIsGivenUpByAllThatShareIt) {
    TempFolder scratch;
    const std::string broken = (scratch.path() / "broken.ttf").string();
    std::ofstream(broken) << "not a font";
    std::vector<std::string> reports;
    TtfTextRasterizer text({broken, broken, broken}, [&](const std::string& m) { reports.push_back(m); });
    auto other = text.another([&](const std::string& m) { reports.push_back(m); });
    ASSERT_NE(other, nullptr);
    TextStyle style;
    EXPECT_GT(inkedPixels(*text.layOut("HP", style, 60).pixels), 10);
    EXPECT_GT(inkedPixels(*other->layOut("HP", style, 60).pixels), 10);
    EXPECT_GT(inkedPixels(*other->layOut("MP", style, 40).pixels), 10);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("cannot open font"), std::string::npos);
}
