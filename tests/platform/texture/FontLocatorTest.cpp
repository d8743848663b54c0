/*
 * Checks how a font file is chosen for each of three faces: a path from the settings first, then
 * an environment variable, then a search through the font folders. Every test works on a small
 * tree of dummy files and a map in place of the real environment, so the fonts installed on the
 * machine have no influence.
 */
#include "platform/texture/FontLocator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "support/TempFolder.h"

namespace fs = std::filesystem;
using platform::FontLocator;

namespace {

class FontLocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root / "system" / "truetype" / "dejavu");
        fs::create_directories(root / "system" / "truetype" / "wqy");
        touch(root / "system" / "truetype" / "dejavu" / "DejaVuSans.ttf");
        touch(root / "system" / "truetype" / "wqy" / "wqy-microhei.ttc");
        fs::create_directories(root / "system" / "truetype" / "ancient-scripts");
        touch(root / "system" / "truetype" / "ancient-scripts" / "Symbola_hint.ttf");
        touch(root / "mine.ttf");
    }

    static void touch(const fs::path& file) { std::ofstream(file) << "font"; }

    FontLocator locator() {
        // The pointer returned belongs to the map's string, so the entry must stay unchanged while
        // it is in use. The first folder does not exist, and the search has to go on to the
        // second.
        return FontLocator([this](const char* name) -> const char* {
            auto it = environment.find(name);
            return it == environment.end() ? nullptr : it->second.c_str();
        }, {(root / "nothing-here").string(), (root / "system").string()});
    }

    TempFolder scratch;
    // Declared after scratch, from which it is initialised.
    fs::path root = scratch.path();
    std::map<std::string, std::string> environment;
};

}  // namespace

TEST_F(FontLocatorTest, SearchesTheFontFoldersForEveryFace) {
    const auto fonts = locator().locate("", "");
    EXPECT_EQ(fonts.latin, (root / "system" / "truetype" / "dejavu" / "DejaVuSans.ttf").string());
    EXPECT_EQ(fonts.cjk, (root / "system" / "truetype" / "wqy" / "wqy-microhei.ttc").string());
    EXPECT_EQ(fonts.symbol, (root / "system" / "truetype" / "ancient-scripts" / "Symbola_hint.ttf").string());
    environment["UMBRAFOLD_FONT_SYMBOL"] = (root / "mine.ttf").string();
    EXPECT_EQ(locator().locate("", "").symbol, (root / "mine.ttf").string());
}

TEST_F(FontLocatorTest, SettingWinsOverEnvironmentWhichWinsOverTheSearch) {
    const std::string mine = (root / "mine.ttf").string();
    environment["UMBRAFOLD_FONT_CJK"] = mine;
    auto fonts = locator().locate(mine, "");
    // The two arguments are the Latin and the CJK setting. Only the first is given, so the second
    // face falls to the environment.
    EXPECT_EQ(fonts.latin, mine);
    EXPECT_EQ(fonts.cjk, mine);
    // Names of files that are not there are passed over.
    environment["UMBRAFOLD_FONT_CJK"] = (root / "gone.ttf").string();
    // Both faces now name a missing file, one by setting and one by environment, and both end at
    // the search.
    fonts = locator().locate((root / "gone.ttf").string(), "");
    EXPECT_EQ(fonts.latin, (root / "system" / "truetype" / "dejavu" / "DejaVuSans.ttf").string());
    EXPECT_EQ(fonts.cjk, (root / "system" / "truetype" / "wqy" / "wqy-microhei.ttc").string());
}

TEST_F(FontLocatorTest, NothingFoundGivesEmptyPaths) {
    fs::remove_all(root / "system");
    const auto fonts = locator().locate("", "");
    EXPECT_TRUE(fonts.latin.empty());
    EXPECT_TRUE(fonts.cjk.empty());
    EXPECT_TRUE(fonts.symbol.empty());
}
