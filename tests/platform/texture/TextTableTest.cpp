/*
 * Checks how picture names are matched to their words: a line holds a name, a tab and a text, and
 * a later line for the same name wins. Tables are read from a string, a single file or a folder of
 * files, and the collected reports show which lines were noticed as bad or repeated. The shipped
 * language files are read too, to see that they load without a report and hold chosen names in
 * their own script.
 */
#include "platform/texture/TextTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"

#include "platform/texture/Utf8.h"

using platform::TextTable;

TEST(TextTableTest, ReadsNamesTextsAndEscapes) {
    std::vector<std::string> reports;
    const TextTable table = TextTable::parse(
        "\xEF\xBB\xBF# words\n"
        "info215\tNot enough gold\r\n"
        "\n"
        "info384\tLine one\\nLine two \\\\ done\n"
        "info1\tfirst\n"
        "info1\tsecond\n"
        "no tab here\n"
        "\tno name\n"
        "info2\t\n",
        [&](const std::string& m) { reports.push_back(m); });
    EXPECT_EQ(table.lookup("info215"), "Not enough gold");
    EXPECT_EQ(table.lookup("info384"), "Line one\nLine two \\ done");
    EXPECT_EQ(table.lookup("info1"), "second");
    // An empty text is still an entry, unlike the nullopt of a name that the table lacks.
    EXPECT_EQ(table.lookup("info2"), "");
    EXPECT_EQ(table.lookup("info999"), std::nullopt);
    EXPECT_EQ(table.lookup("no tab here"), std::nullopt);
    EXPECT_EQ(reports.size(), 3u);  // the repeat and the two malformed lines
}

TEST(TextTableTest, TheShippedLanguagesGiveTheSameNamesInTheirOwnWords) {
    std::vector<std::string> reports;
    auto sink = [&](const std::string& m) { reports.push_back(m); };
    const TextTable english = TextTable::load(std::string(UMBRAFOLD_SOURCE_ASSETS) + "/text/eng", sink);
    const TextTable chinese = TextTable::load(std::string(UMBRAFOLD_SOURCE_ASSETS) + "/text/chn", sink);
    EXPECT_TRUE(reports.empty());
    for (const char* name : {"info215", "info258", "info259"}) {
        ASSERT_TRUE(english.lookup(name)) << name;
        ASSERT_TRUE(chinese.lookup(name)) << name;
        // The ASSERTs above end the test on a missing name, so the optionals dereferenced here
        // hold a value.
        EXPECT_FALSE(platform::Utf8::containsCjk(*english.lookup(name))) << name;
        EXPECT_TRUE(platform::Utf8::containsCjk(*chinese.lookup(name))) << name;
    }
}

TEST(TextTableTest, AFolderOfTablesReadsAsOneInNameOrder) {
    TempFolder folder;
    // b-shop.txt is written first but read second, which is why its Later replaces Earlier. Each
    // stream is a temporary, closed at the end of its statement and so complete before load().
    std::ofstream(folder.path() / "b-shop.txt") << "info215\tLater\ninfo300\tShop\n";
    std::ofstream(folder.path() / "a-common.txt") << "info215\tEarlier\nbroken line\n";
    std::ofstream(folder.path() / ".hidden") << "info999\tSkipped\n";
    std::vector<std::string> reports;
    const TextTable table = TextTable::load(folder.str(), [&](const std::string& m) { reports.push_back(m); });
    EXPECT_EQ(table.lookup("info215"), "Later");
    EXPECT_EQ(table.lookup("info300"), "Shop");
    EXPECT_FALSE(table.lookup("info999"));
    ASSERT_EQ(reports.size(), 2u);  // the broken line and the repeat, each naming its file
    EXPECT_EQ(reports[0].rfind("a-common.txt: ", 0), 0u);
    EXPECT_EQ(reports[1].rfind("b-shop.txt: ", 0), 0u);
}
