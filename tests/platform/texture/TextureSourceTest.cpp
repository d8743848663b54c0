/*
 * Checks the path from a picture's name to its texture: the name is validated, a picture file is
 * loaded if there is one, and otherwise a placeholder is painted from the size, text and look
 * tables. The fixture writes those tables to a scratch folder, and fakes stand in for the font and
 * the image loader, so that tests can read back which words were laid out and which files were
 * opened. Tables have to be in place before a source is made. A source keeps one texture per name
 * and variant, so a test that changes files or wants a picture painted again makes a new source.
 */
#include "platform/texture/TextureSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"
#include "platform/texture/PixelPainter.h"

namespace fs = std::filesystem;
using platform::AssetFolder;
using platform::ImageLoader;
using platform::Pixels;
using platform::TextRasterizer;
using platform::TextStyle;
using platform::Texture;
using platform::TextureSource;

namespace {

// Remembers what it was asked to write and inks the whole box, so that tests see
// which words a placeholder carries.
class RecordingRasterizer : public TextRasterizer {
public:
    // Texts are noted in the order of the calls, so back() is the newest. another() is left as
    // inherited, and PlaceholderPainters::make gives no threads for such a rasterizer, so the list
    // has no lock.
    platform::TextBlock layOut(const std::string& utf8, const TextStyle&, int w) override {
        texts.push_back(utf8);
        auto pixels = std::make_shared<Pixels>(w, 1);
        platform::PixelPainter(*pixels).fill(0, 0, 1, 1, {255, 255, 255, 255});
        return {pixels, 0};
    }
    std::vector<std::string> texts;
};

class FixedLoader : public ImageLoader {
public:
    // The name is noted before the failure check, so failed loads are listed too. The 3 x 2 result
    // matches no size in the fixture's table, so a width of 3 shows that art was used and not a
    // placeholder.
    std::optional<Pixels> load(const fs::path& file, std::string& error) override {
        loaded.push_back(file.filename().string());
        if (fail) {
            error = "broken file";
            return std::nullopt;
        }
        return Pixels(3, 2);
    }
    bool fail = false;
    std::vector<std::string> loaded;
};

class TextureSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This comes first because an ofstream does not create missing folders.
        fs::create_directories(folder / "text");
        write("sizes", "* 20 10\nimage029 340 300\nmap2* 50 50\n");
        write("text/chn", "info215\t金币不足\n");
        // The longest prefix decides here too: mob004 gets the mob* look with symbol X, but
        // mob004s0 gets the mob004s* badge with symbol Y.
        write("looks", "mob* round 2F66C8 X n\nmob004s* badge 40348C Y\nmap2* tile 3E8A4C Z -\n");
        write("text/eng", "info215\tNot enough gold\nmob004n\tStout Guard\nmob004s0\tBash\nmap200\tGrass\n");
    }

    // Replaces the whole file. The stream is a temporary that closes at the end of the statement,
    // so a source made next reads the full text.
    void write(const std::string& file, const std::string& text) { std::ofstream(folder / file) << text; }

    // Missing tables are reported while the source is being made, so a test edits or removes files
    // before calling this. Sources made in one test share the recorder and the report list, and
    // their entries add up.
    TextureSource source(const std::string& language = "eng", std::shared_ptr<ImageLoader> loader = nullptr) {
        return TextureSource(AssetFolder(folder), language, text, std::move(loader),
                             [this](const std::string& m) { reports.push_back(m); });
    }

    TempFolder scratch;
    // Initialised from scratch, which therefore has to stay declared before it.
    fs::path folder = scratch.path();
    std::shared_ptr<RecordingRasterizer> text = std::make_shared<RecordingRasterizer>();
    std::vector<std::string> reports;
};

}  // namespace

TEST_F(TextureSourceTest, OneTextureObjectPerNameThatDisposingLeavesIntact) {
    TextureSource textures = source();
    auto first = textures.getTexture("image029");
    // A copy, not a reference, so that the comparison below would notice a change to the texture's
    // own bytes.
    const std::vector<std::uint8_t> before = first->pixels().rgba;
    first->dispose();
    auto again = textures.getTexture("image029");
    EXPECT_EQ(first.get(), again.get());
    EXPECT_EQ(again->pixels().rgba, before);
    EXPECT_EQ(again->name(), "image029");
    EXPECT_NE(textures.getTexture("image030").get(), first.get());
}

TEST_F(TextureSourceTest, RefusesNamesThatAreNotPlainWords) {
    TextureSource textures = source();
    // A name becomes part of a file path, as image777 does in image777.png, so separators, dots,
    // blanks, control characters and letters outside ASCII are refused.
    for (const std::string name : {"", "../sizes", "a/b", "image.png", "a b", "image\n", "na\xC3\xAFve", "x\\y"}) {
        EXPECT_THROW(textures.getTexture(name), core::GameError) << "'" << name << "'";
    }
    for (const std::string name : {"num+w", "num-w", "a_b", "Z9"}) {
        EXPECT_NO_THROW(textures.getTexture(name)) << name;
    }
}

TEST_F(TextureSourceTest, PlaceholdersTakeTheirSizeFromTheTable) {
    TextureSource textures = source();
    auto frame = textures.getTexture("image029");
    EXPECT_EQ(frame->width(), 340);
    EXPECT_EQ(frame->height(), 300);
    EXPECT_EQ(textures.getTexture("map201")->width(), 50);
    EXPECT_EQ(textures.getTexture("button000")->width(), 20);
}

TEST_F(TextureSourceTest, TextPicturesSayTheWordsOfTheChosenLanguage) {
    // Each source lasts for one statement only, but the shared recorder keeps the words of all
    // three for the checks below.
    source("eng").getTexture("info215");
    source("chn").getTexture("info215");
    source("eng").getTexture("info999");
    ASSERT_FALSE(text->texts.empty());
    EXPECT_NE(std::find(text->texts.begin(), text->texts.end(), "Not enough gold"), text->texts.end());
    EXPECT_NE(std::find(text->texts.begin(), text->texts.end(), "金币不足"), text->texts.end());
    // No entry: a plain panel, never the picture's name.
    EXPECT_EQ(std::find(text->texts.begin(), text->texts.end(), "info999"), text->texts.end());
}

TEST_F(TextureSourceTest, AnUnknownLanguageIsReportedAndReadsAsEnglish) {
    // The fixture has tables for eng and chn only, so xx finds none and language() names the
    // fallback, not what was asked for.
    TextureSource textures = source("xx");
    EXPECT_EQ(textures.language(), "eng");
    EXPECT_FALSE(reports.empty());
    textures.getTexture("info215");
    EXPECT_NE(std::find(text->texts.begin(), text->texts.end(), "Not enough gold"), text->texts.end());
}

TEST_F(TextureSourceTest, NumberGlyphsShowTheirCharacter) {
    TextureSource textures = source();
    textures.getTexture("num7r");
    // back() is this glyph's text only as long as nothing else is laid out in between, so each
    // check directly follows its getTexture().
    EXPECT_EQ(text->texts.back(), "7");
    textures.getTexture("numxw");
    EXPECT_EQ(text->texts.back(), "\u00D7");
}

TEST_F(TextureSourceTest, APictureFileReplacesThePlaceholder) {
    write("image777.png", "not looked at by the fixed loader");
    auto loader = std::make_shared<FixedLoader>();
    TextureSource textures = source("eng", loader);
    auto art = textures.getTexture("image777");
    EXPECT_EQ(art->width(), 3);
    EXPECT_EQ(art->height(), 2);
    // No file, no load.
    textures.getTexture("image778");
    EXPECT_EQ(loader->loaded, std::vector<std::string>{"image777.png"});
}

TEST_F(TextureSourceTest, AnUnreadablePictureFileIsReportedAndDrawnAsAPlaceholder) {
    write("image777.png", "garbage");
    auto loader = std::make_shared<FixedLoader>();
    loader->fail = true;
    TextureSource textures = source("eng", loader);
    auto art = textures.getTexture("image777");
    // 20 is the width on the table's * line: the failed load falls back to the size of a normal
    // placeholder.
    EXPECT_EQ(art->width(), 20);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("broken file"), std::string::npos);
}

TEST_F(TextureSourceTest, MissingTablesAreReportedAndGiveDefaultPlaceholders) {
    fs::remove(folder / "sizes");
    fs::remove(folder / "text" / "eng");
    fs::remove(folder / "looks");
    TextureSource textures = source();
    // One report for each of the three removed files, made before any texture is asked for.
    EXPECT_EQ(reports.size(), 3u);
    auto picture = textures.getTexture("info215");
    EXPECT_EQ(picture->width(), platform::SizeTable::kBuiltInDefault.width);
    textures.getTexture("mob004")->pixels();
    EXPECT_TRUE(text->texts.empty()) << "a picture without words or look writes nothing, not even its name";
}

// A look's caption is the words of the text picture it names, or the picture's own;
// its symbol is drawn from the symbol face.
TEST_F(TextureSourceTest, APictureWithALookCarriesItsSymbolAndCaption) {
    TextureSource textures = source();
    // Gives the texts laid out for one picture. Clearing first drops those of earlier pictures,
    // and the result is a copy that the next call's clear() leaves intact. Each name is worth
    // asking once per source, since a kept texture is not painted again.
    const auto written = [this](const std::string& name, TextureSource& from) {
        text->texts.clear();
        from.getTexture(name)->pixels();
        return text->texts;
    };
    const auto unit = written("mob004", textures);
    // mob004 falls under mob*, whose last field n is added to the name: the caption is the text of
    // mob004n.
    EXPECT_NE(std::find(unit.begin(), unit.end(), "X"), unit.end()) << "the symbol";
    EXPECT_NE(std::find(unit.begin(), unit.end(), "Stout Guard"), unit.end()) << "the name's words as caption";
    // The mob004s* line has no caption field, so the picture's own text is used.
    const auto skill = written("mob004s0", textures);
    EXPECT_NE(std::find(skill.begin(), skill.end(), "Bash"), skill.end()) << "its own words";
    // map200 does have a text, Grass, but the - in its look's caption field keeps it from being
    // written; only the symbol Z is laid out.
    const auto ground = written("map200", textures);
    EXPECT_EQ(ground, std::vector<std::string>{"Z"}) << "no caption";
    ASSERT_TRUE(reports.empty()) << reports.front();
    // Art still wins over a look.
    write("mob004.png", "not read: the loader is a fake");
    auto loader = std::make_shared<FixedLoader>();
    // A new source, because the first one already holds a painted mob004.
    TextureSource withArt = source("eng", loader);
    EXPECT_EQ(withArt.getTexture("mob004")->width(), 3);
}

// A picture shown as a variant (a building of neither side's) wears the variant's own
// look under the picture's own name, art for the variant replaces that placeholder, and
// a picture without a look or art for the variant is its plain texture.
TEST_F(TextureSourceTest, APictureShownAsAVariantWearsItsOwnLookUnderItsOwnName) {
    // The variant's look is listed under the name, a plus and the variant. The build* line is
    // there to show that a prefix does not count as a variant's look, although build009+neutral
    // would fit it.
    write("looks", "build000 arch 3A5CA8 T n\nbuild000+neutral block 77706A T n\nbuild* arch 3A5CA8 B n\n");
    write("text/eng", "build000n\tWatchtower\n");
    TextureSource textures = source();
    const auto own = textures.getTexture("build000");
    const auto neutral = textures.getTexture("build000", "neutral");
    EXPECT_NE(neutral, own);
    EXPECT_EQ(neutral, textures.getTexture("build000", "neutral")) << "one texture a variant";
    EXPECT_EQ(neutral->name(), "build000");
    EXPECT_EQ(neutral->width(), own->width());
    EXPECT_NE(neutral->pixels().rgba, own->pixels().rgba) << "the grey block, not the blue arch";
    EXPECT_EQ(textures.getTexture("build000", "heroes"), own) << "no look of that variant: the picture itself";
    EXPECT_EQ(textures.getTexture("build009", "neutral"), textures.getTexture("build009"))
        << "a family's look is no variant's";
    // The name and the variant are both checked: a valid name does not let a bad variant through,
    // nor the other way round.
    EXPECT_THROW(textures.getTexture("build000", "neutral/../x"), core::GameError);
    EXPECT_THROW(textures.getTexture("build 000", "neutral"), core::GameError);

    text->texts.clear();
    // The earlier source has already painted this variant and would lay out nothing now, leaving
    // the cleared list empty.
    TextureSource fresh = source();
    fresh.getTexture("build000", "neutral")->pixels();
    EXPECT_NE(std::find(text->texts.begin(), text->texts.end(), "Watchtower"), text->texts.end())
        << "the picture's own name as caption";

    // Art for a variant is found under the same joined name as its look. No build000.png exists,
    // so the plain picture stays a placeholder 20 wide.
    write("build000+neutral.png", "not read: the loader is a fake");
    auto loader = std::make_shared<FixedLoader>();
    TextureSource withArt = source("eng", loader);
    const auto art = withArt.getTexture("build000", "neutral");
    EXPECT_EQ(art->width(), 3) << "art for the variant replaces its placeholder";
    EXPECT_EQ(art->name(), "build000");
    EXPECT_EQ(withArt.getTexture("build000")->width(), 20) << "and leaves the picture's own";
    ASSERT_TRUE(reports.empty()) << reports.front();
}

// Without any font library the built-in face still draws the panel, and no name on it.
TEST_F(TextureSourceTest, BuiltInFacePlaceholderShowsBorderPanelAndLabel) {
    // Null for the rasterizer selects the built-in face, null for the loader means no art, and the
    // empty sink drops reports.
    TextureSource textures(AssetFolder(folder), "eng", nullptr, nullptr, {});
    auto picture = textures.getTexture("image029");
    // The painter can write to the Pixels it is given, so it gets a copy and the texture's own
    // stay as they were painted.
    Pixels copy = picture->pixels();
    platform::PixelPainter painter(copy);
    const platform::Rgba edge = painter.at(0, 0);
    const platform::Rgba panel = painter.at(10, 10);
    EXPECT_EQ(edge.a, 255);
    EXPECT_EQ(panel.a, 255);
    EXPECT_NE(edge, panel);
    int ink = 0;
    for (int y = 0; y < 16; ++y) {
        // Each comparison adds 0 or 1, so ink counts the pure white pixels in the top left 60 x
        // 16, and even one fails the test.
        for (int x = 0; x < 60; ++x) ink += painter.at(x, y) == platform::Rgba{255, 255, 255, 255};
    }
    EXPECT_EQ(ink, 0) << "the frame shows its name";
}
