/*
 * Compares the key figures written in the balance page with the values in the game's tables.
 * keyFigures collects label and number pairs from the page, and the test looks up each label of
 * its own map among them. A row on the page whose label is not in that map goes unchecked.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "basedata/BaseDataFixture.h"
#include "basedata/BaseDataHero.h"
#include "basedata/RuleConstants.h"
#include "basedata/UnitSlot.h"

namespace game::test {
namespace {

// docs/balance.md explains the tables; its key figures must be the tables' own.
class BalanceDocTest : public BaseDataFixture {
protected:
    // The rows "| label | number |" of the page, by label.
    static std::map<std::string, double> keyFigures() {
        std::ifstream file(std::string(UMBRAFOLD_SOURCE_ASSETS) + "/../docs/balance.md");
        EXPECT_TRUE(file.good()) << "docs/balance.md is missing";
        std::map<std::string, double> figures;
        // Matches only rows of two columns with a whole number in the second, so headings, wider
        // tables and decimals are passed over. The label must end in a character other than a
        // space, which trims the padding.
        const std::regex row(R"(^\|\s*([^|]*[^|\s])\s*\|\s*(-?[0-9]+)\s*\|\s*$)");
        std::string line;
        std::smatch match;
        while (std::getline(file, line)) {
            // If a label occurs twice, the later row replaces the earlier one.
            if (std::regex_match(line, match, row)) figures[match[1]] = std::stod(match[2]);
        }
        return figures;
    }
};

TEST_F(BalanceDocTest, KeyFiguresMatchTheTables) {
    const auto figures = keyFigures();
    const Value firstHero = data().basedatahero->heroBase.get(data().floorUnits.get(0).get(0).asInt());
    const Value core = data().buildBase.get(15);
    const Value firstFighter = data().mobBase.get(data().floorReward.get(0).asInt());  // floor 1's prize
    const std::map<std::string, double> tables = {
        {"Gems of a new game", rule::newFirstCurrency},
        {"Crystals of a new game", rule::newSecondCurrency},
        {"Fixed floor prize (gems)", rule::storyFixedPrize},
        {"Three-star bonus (gems)", rule::fixedGemPrize},
        {"Heroes on the first floor", static_cast<double>(data().floorUnits.get(0).length())},
        {"HP of a first-floor hero", number(firstHero, UnitSlot::maxHp)},
        {"HP of the player's core", number(core, UnitSlot::maxHp)},
        {"Income of the core per turn", number(core, UnitSlot::income)},
        {"Price of the first fighter (battle gold)", number(firstFighter, UnitSlot::price)},
    };
    for (const auto& [label, value] : tables) {
        // Stops the test at a missing label, because at() below would throw for it.
        ASSERT_TRUE(figures.contains(label)) << label;
        EXPECT_EQ(figures.at(label), value) << label;
    }
    // Both heroes of the first floor are the same weak recruit.
    EXPECT_EQ(data().floorUnits.get(0).get(1), data().floorUnits.get(0).get(0));
}

}  // namespace
}  // namespace game::test
