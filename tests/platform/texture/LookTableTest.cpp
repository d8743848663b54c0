/*
 * Tests the text table that gives each picture name its look, first with small tables written in
 * place and then with the table the game ships. The parser turns each row into an entry and
 * reports the rows it cannot use; lookup() finds an entry by exact name or else by family prefix,
 * while lookupExact() never falls back to a family. The tests of the shipped table go through one
 * shared copy, apart from the one that collects its reports, and check that looks which must be
 * told apart really are.
 */
#include "platform/texture/LookTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

using platform::Look;
using platform::LookTable;
using platform::Rgba;
using platform::Silhouette;

TEST(LookTableTest, ReadsShapeColoursSymbolAndCaptionByExactNameThenPrefix) {
    std::vector<std::string> reports;
    // A row is name, shape, fill colour with an optional rim after a slash, symbol, caption and
    // crown. A star at the end of the name makes it a prefix, and a # after the fields starts a
    // remark.
    const LookTable table = LookTable::parse(
        "# comment\n"
        "mob*      round  2F66C8         😈  n   # the player's side\n"
        "mob001    round  2A4FB8/F2C230  🗝  n  crown\n"
        "mob001s*  badge  40348C         ✴\n"
        "map2*     tile   3E8A4C         🌿  -\n"
        "image006  badge  102030         -   -\n"
        "build*    arch   3A5CA8         🗼  n\n"
        "build000+neutral  block  77706A  🗼  n\n",
        [&](const std::string& m) { reports.push_back(m); });
    EXPECT_TRUE(reports.empty());

    // The family row mob* stands earlier and fits too, but the exact name wins.
    const Look* boss = table.lookup("mob001");
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->shape, Silhouette::Round);
    EXPECT_EQ(boss->fill, (Rgba{0x2A, 0x4F, 0xB8, 255}));
    EXPECT_EQ(boss->rim, (Rgba{0xF2, 0xC2, 0x30, 255}));
    EXPECT_EQ(boss->symbol, "🗝");
    EXPECT_TRUE(boss->captioned);
    EXPECT_EQ(boss->captionFrom, "n");
    EXPECT_TRUE(boss->crowned);

    const Look* monster = table.lookup("mob004");
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->symbol, "😈");
    EXPECT_FALSE(monster->rim) << "no rim given: a shade of the fill";
    EXPECT_FALSE(monster->crowned);

    // Both mob* and mob001s* fit this name; the longer prefix decides, not the order of the rows.
    const Look* skill = table.lookup("mob001s2");
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->shape, Silhouette::Badge);
    // Leaving the caption field out is not the same as a dash: the look is still captioned, but
    // names no source. The dash of map2* turns the caption off.
    EXPECT_TRUE(skill->captioned);
    EXPECT_EQ(skill->captionFrom, "") << "its own words";

    const Look* ground = table.lookup("map203");
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->shape, Silhouette::Tile);
    EXPECT_FALSE(ground->captioned);

    const Look* plate = table.lookup("image006");
    ASSERT_TRUE(plate);
    EXPECT_TRUE(plate->symbol.empty());
    EXPECT_FALSE(table.lookup("image007")) << "no default was given";
    // A name shorter than a prefix does not match it, even when it begins the same way.
    EXPECT_FALSE(table.lookup("ma"));

    const Look* neutral = table.lookupExact("build000+neutral");
    ASSERT_TRUE(neutral);
    EXPECT_EQ(neutral->shape, Silhouette::Block);
    EXPECT_FALSE(table.lookupExact("build000+heroes")) << "an exact key only, never a family's";
    // lookup() would find the build* family for this name.
    EXPECT_FALSE(table.lookupExact("build000"));
}

TEST(LookTableTest, BadLinesAreReportedByNumberAndSkipped) {
    std::vector<std::string> reports;
    const LookTable table = LookTable::parse(
        "mob1 round 2F66C8 X n\n"
        "mob2 star 2F66C8 X\n"       // no such shape
        "mob3 round 2F66C\n"         // short colour, no symbol
        "mob4 round 2F66CG X\n"      // not hexadecimal
        "mob5 round 2F66C8/ X\n"     // empty rim
        "mob6 round 2F66C8 X n more\n"
        "mob7 shield C23A2E Y n\n"
        "mob8 round 2F66C8 X n crown more\n",
        [&](const std::string& m) { reports.push_back(m); });
    ASSERT_EQ(reports.size(), 6u);
    EXPECT_NE(reports[0].find("line 2"), std::string::npos) << reports[0];
    EXPECT_NE(reports[4].find("line 6"), std::string::npos) << reports[4];
    EXPECT_NE(reports[5].find("line 8"), std::string::npos) << reports[5];
    for (const char* bad : {"mob2", "mob3", "mob4", "mob5", "mob6", "mob8"}) {
        EXPECT_FALSE(table.lookup(bad)) << bad;
    }
    // Stands after five bad lines, so reading went on past them.
    ASSERT_TRUE(table.lookup("mob7"));
    EXPECT_EQ(table.lookup("mob7")->shape, Silhouette::Shield);
}

TEST(LookTableTest, AMissingTableIsReported) {
    std::vector<std::string> reports;
    // Loading does not throw: it returns an empty table that can be asked like any other.
    const LookTable table = LookTable::load("/nonexistent/looks", [&](const std::string& m) { reports.push_back(m); });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(table.lookup("mob001"));
}

namespace {

// The game's own table, as the game reads it.
const LookTable& gameLooks() {
    // Loaded once and kept to the end of the program, so pointers to its entries stay valid and
    // can be compared. No report function is given here; the test below loads the table again to
    // collect the reports.
    static const LookTable table = LookTable::load(std::string(UMBRAFOLD_SOURCE_ASSETS) + "/looks", {});
    return table;
}

// Both ends are included: ("mob", 1, 26, 3) gives mob001 to mob026. digits must not be smaller
// than the longest number, because the subtraction is unsigned and would wrap round to a huge
// count.
std::vector<std::string> numbered(const std::string& prefix, int from, int to, int digits) {
    std::vector<std::string> names;
    for (int n = from; n <= to; ++n) {
        std::string number = std::to_string(n);
        names.push_back(prefix + std::string(digits - number.size(), '0') + number);
    }
    return names;
}

}  // namespace

TEST(GameLooksTest, TheShippedTableReadsWithoutAReport) {
    std::vector<std::string> reports;
    LookTable::load(std::string(UMBRAFOLD_SOURCE_ASSETS) + "/looks", [&](const std::string& m) { reports.push_back(m); });
    // Each report becomes a failure of its own, so one run shows every bad row.
    for (const std::string& report : reports) ADD_FAILURE() << report;
}

namespace {

// What tells one side from the other at a glance: shape and colour.
std::set<std::tuple<Silhouette, int, int, int>> looksOf(const std::vector<std::string>& names) {
    // Being a set, it holds one entry for all names that share shape and fill, which keeps the
    // comparison of the two sides short.
    std::set<std::tuple<Silhouette, int, int, int>> seen;
    for (const std::string& name : names) {
        const Look* look = gameLooks().lookup(name);
        EXPECT_TRUE(look) << name << " has no look";
        // The missing look is already recorded as a failure; going on lets the remaining names be
        // checked too.
        if (!look) continue;
        EXPECT_FALSE(look->symbol.empty()) << name << " carries no symbol";
        seen.insert({look->shape, look->fill.r, look->fill.g, look->fill.b});
    }
    return seen;
}

}  // namespace

// Every unit and building of the player's side is told from every one of the heroes'
// by its shape and by its colour, and each is captioned with its name.
TEST(GameLooksTest, ThePlayersSideAndTheHeroesDifferInShapeAndColour) {
    std::vector<std::string> players = numbered("mob", 1, 26, 3);
    for (const char* building : {"build000", "build001", "build002", "build003", "build004", "build005", "build007",
                                 "build011", "build014", "build015", "build019"}) {
        players.push_back(building);
    }
    std::vector<std::string> heroes = numbered("hero", 0, 26, 3);
    for (const std::string& boss : numbered("heroboss", 0, 5, 1)) heroes.push_back(boss);
    for (const char* building : {"build006", "build008", "build010", "build012", "build013", "build017", "build018"}) {
        heroes.push_back(building);
    }
    const auto ours = looksOf(players), theirs = looksOf(heroes);
    for (const auto& [shape, r, g, b] : ours) {
        for (const auto& [otherShape, otherR, otherG, otherB] : theirs) {
            // Every pair is compared, so a single shape used on both sides is enough to fail.
            EXPECT_NE(shape, otherShape);
            // Green is left out of the sum. Red 40 against 190 with blue 160 against 150 gives 150
            // + 10 = 160, which passes; equal reds and blues fail however much the greens differ.
            EXPECT_GT(std::abs(b - otherB) + std::abs(r - otherR), 150) << "the sides' colours are too alike";
        }
    }
    for (const std::vector<std::string>* side : {&players, &heroes}) {
        for (const std::string& name : *side) {
            const Look* look = gameLooks().lookup(name);
            // looksOf() has already failed the test for this name, so it is only passed over here.
            if (!look) continue;
            EXPECT_EQ(look->captionFrom, "n") << name << " is not captioned with its name";
        }
    }
}

// The four kinds of ground, each with its five variants, differ at a glance.
TEST(GameLooksTest, TheFourGroundsHaveFarApartColours) {
    std::vector<Rgba> grounds;
    for (const char* kind : {"map2", "map3", "map4", "map5"}) {
        const Look* first = gameLooks().lookup(std::string(kind) + "00");
        ASSERT_TRUE(first) << kind;
        EXPECT_EQ(first->shape, Silhouette::Tile);
        // Compares addresses, not contents: the five variants, such as map200 to map204, must all
        // be served by one and the same entry.
        for (const std::string& variant : numbered(kind, 0, 4, 2)) EXPECT_EQ(gameLooks().lookup(variant), first);
        grounds.push_back(first->fill);
    }
    for (std::size_t i = 0; i < grounds.size(); ++i) {
        // Starting at i + 1 takes each pair once and never a ground with itself: six pairs for
        // four grounds.
        for (std::size_t j = i + 1; j < grounds.size(); ++j) {
            const int distance = std::abs(grounds[i].r - grounds[j].r) + std::abs(grounds[i].g - grounds[j].g) +
                                 std::abs(grounds[i].b - grounds[j].b);
            // The distance is the sum over all three channels, so 31 in each would just pass with
            // 93.
            EXPECT_GT(distance, 90) << "grounds " << i << " and " << j << " look alike";
        }
    }
}
