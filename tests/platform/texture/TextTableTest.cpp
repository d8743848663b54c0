#include "platform/texture/TextTable.h"

#include <gtest/gtest.h>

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
        EXPECT_FALSE(platform::Utf8::containsCjk(*english.lookup(name))) << name;
        EXPECT_TRUE(platform::Utf8::containsCjk(*chinese.lookup(name))) << name;
    }
}
