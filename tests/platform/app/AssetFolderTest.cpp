/*
 * Pins down how AssetFolder turns a relative name into a path below its root, and how that root is
 * chosen when the requested folder is missing.
 */
#include "platform/app/AssetFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"

namespace fs = std::filesystem;
using platform::AssetFolder;

TEST(AssetFolderTest, ResolvesPlainRelativePathsAndRefusesTheRest) {
    const AssetFolder assets("/game/assets");
    EXPECT_EQ(assets.resolve("res/sound/click.mp3"), fs::path("/game/assets/res/sound/click.mp3"));
    EXPECT_EQ(assets.resolve("bgm.mp3"), fs::path("/game/assets/bgm.mp3"));
    EXPECT_EQ(assets.resolve("a+b_c-d.e"), fs::path("/game/assets/a+b_c-d.e"));
    // Empty, dot and doubled segments, a trailing slash, and characters such as a blank, a colon
    // or a byte beyond ASCII are each enough for a refusal.
    for (const std::string path : {"", "/abs.mp3", "..", "../x", "res/../../x", "res/./x", "res//x", "res/x/",
                                   "res\\x", "res/x y", "res/\xC3\xA9", "res/x\n", "C:x"}) {
        EXPECT_THROW(assets.resolve(path), core::GameError) << "'" << path << "'";
    }
    // The letters are allowed, so here the length alone causes the refusal.
    EXPECT_THROW(assets.resolve(std::string(300, 'a')), core::GameError);
}

TEST(AssetFolderTest, AGivenFolderWinsAndAMissingOneIsReported) {
    const TempFolder folder;
    const fs::path given = folder.path();
    std::vector<std::string> reports;
    auto sink = [&](const std::string& m) { reports.push_back(m); };
    EXPECT_EQ(AssetFolder::locate(given.string(), sink).root(), given);
    EXPECT_TRUE(reports.empty());
    // The tests run from the build folder, which has no assets of its own.
    EXPECT_EQ(AssetFolder::locate((given / "gone").string(), sink).root(), fs::path(UMBRAFOLD_SOURCE_ASSETS));
    // Counted before the call with an empty name, so the one report belongs to the missing folder.
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(AssetFolder::locate("", sink).root(), fs::path(UMBRAFOLD_SOURCE_ASSETS));
}
