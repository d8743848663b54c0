/*
 * Checks how a table of picture sizes is parsed and looked up: the order in which exact names,
 * prefixes and the default apply, what a line must hold to be accepted, and what remains when
 * lines or the file itself are bad. The tests feed in a text or a path, collect reports through a
 * sink where these matter, then ask for sizes by name. A rejected line costs one report and leaves
 * its name to the default.
 */
#include "platform/texture/SizeTable.h"

#include <gtest/gtest.h>

#include <filesystem>

using platform::Size;
using platform::SizeTable;

TEST(SizeTableTest, ExactNameThenLongestPrefixThenDefault) {
    const SizeTable table = SizeTable::parse(
        "# comment\n"
        "*  30 40\n"
        "map*  50 50   # tiles\n"
        "map2* 52 52\n"
        "map200 10 11\n"
        "\n",
        {});
    struct Case {
        const char* name;
        Size size;
    };
    for (const Case& c : {Case{"map200", {10, 11}}, Case{"map201", {52, 52}}, Case{"map2", {52, 52}},
                          Case{"map300", {50, 50}}, Case{"ma", {30, 40}}, Case{"image029", {30, 40}}}) {
        // map201 fits both map* and map2*, and the longer prefix gives 52 x 52. map2 fits map2*
        // with nothing after it, while ma is too short for map* and takes the * line.
        EXPECT_EQ(table.lookup(c.name), c.size) << c.name;
    }
}

TEST(SizeTableTest, BadLinesAreReportedByNumberAndSkipped) {
    std::vector<std::string> reports;
    const SizeTable table = SizeTable::parse("image1 10\nimage2 0 5\nimage3 5 5 5\nimage4 x 5\nimage5 6 7\n",
                                             [&](const std::string& m) { reports.push_back(m); });
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_NE(reports[0].find("line 1"), std::string::npos);
    EXPECT_NE(reports[3].find("line 4"), std::string::npos);
    EXPECT_EQ(table.lookup("image2"), SizeTable::kBuiltInDefault);
    EXPECT_EQ(table.lookup("image5"), (Size{6, 7}));
}

TEST(SizeTableTest, AWordsBoxFollowsTheSizeAndStaysInsideThePicture) {
    std::vector<std::string> reports;
    // The box is left, top, width, height: 72 + 46 = 118 of 200 columns passes, 160 + 46 = 206
    // does not, nor does 4 + 21 = 25 of 24 rows.
    const SizeTable table = SizeTable::parse(
        "info1 200 24  72 2 46 20\n"
        "info2 200 24  72 2 46\n"      // three numbers of four
        "info3 200 24  160 2 46 20\n"  // past the right edge
        "info4 200 24  0 4 200 21\n"   // past the bottom
        "info5 200 24  -1 0 10 10\n"   // left of the picture
        "info6 200 24  0 0 0 10\n"     // an empty box
        "info7 200 24  0 0 10 10 5\n",
        [&](const std::string& m) { reports.push_back(m); });
    EXPECT_EQ(table.lookup("info1"), (Size{200, 24, {72, 2, 46, 20}}));
    EXPECT_EQ(reports.size(), 6u);
    for (const char* name : {"info2", "info3", "info4", "info5", "info6", "info7"}) {
        EXPECT_EQ(table.lookup(name), SizeTable::kBuiltInDefault) << name;
    }
}

TEST(SizeTableTest, TheShippedTableCoversTheLayoutFrames) {
    std::vector<std::string> reports;
    const SizeTable table = SizeTable::load(std::string(UMBRAFOLD_SOURCE_ASSETS) + "/sizes",
                                            [&](const std::string& m) { reports.push_back(m); });
    // front() runs only when the check fails, so it is not called on an empty list.
    EXPECT_TRUE(reports.empty()) << reports.front();
    EXPECT_EQ(table.lookup("image029"), (Size{340, 300}));
    EXPECT_EQ(table.lookup("map200"), (Size{50, 50}));
}

TEST(SizeTableTest, AMissingFileIsReported) {
    std::vector<std::string> reports;
    const SizeTable table = SizeTable::load("/nonexistent/sizes", [&](const std::string& m) { reports.push_back(m); });
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(table.lookup("anything"), SizeTable::kBuiltInDefault);
}
