// Every text picture the game can hand to a message, a pop-up, the effect spawner
// or a picture has words in both languages: a name without them would show the
// player its own name. The names come from the game itself: the text names written
// in its code, the text pictures of its built scene, and the names its tables make
// (units, shop slots, relics).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>

#include "basedata/BaseDataHero.h"
#include "basedata/BaseDataHeroBoss.h"
#include "basedata/RuleConstants.h"
#include "data/DataFixture.h"
#include "data/DataManager.h"
#include "platform/texture/TextTable.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/RelicScreen.h"
#include "shop/Shop.h"
#include "support/ReadText.h"
#include "ui/BuiltScene.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

platform::TextTable table(const char* language) {
    return platform::TextTable::load(std::string(UMBRAFOLD_SOURCE_ASSETS) + "/text/" + language,
                                     [](const std::string& report) { ADD_FAILURE() << report; });
}

// The text names the code writes whole: "info214" handed to a message, but not the
// "info2" that a range number is added to, nor a layer's "...info" suffix.
std::set<std::string> namesInTheCode() {
    static const std::regex literal(R"re((\+\s*)?"(info[A-Za-z0-9]+)"(\s*\+)?)re");
    std::set<std::string> names;
    const fs::path source = fs::path(UMBRAFOLD_SOURCE_ASSETS) / ".." / "src";
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file()) continue;
        std::istringstream lines(readText(entry.path()));
        for (std::string line; std::getline(lines, line);) {
            const std::string code = line.substr(0, line.find("//"));  // comments name pictures loosely
            for (auto m = std::sregex_iterator(code.begin(), code.end(), literal); m != std::sregex_iterator(); ++m) {
                if (!(*m)[1].matched && !(*m)[3].matched) names.insert((*m)[2].str());
            }
        }
    }
    return names;
}

void collectTextPictures(const platform::DisplayObject& object, std::set<std::string>& names) {
    if (object.textureName().starts_with("info")) names.insert(object.textureName());
    if (const auto* container = dynamic_cast<const platform::Container*>(&object)) {
        for (const auto& child : container->children()) collectTextPictures(*child, names);
    }
}

// The text pictures the built scene shows or holds hidden, in both languages.
std::set<std::string> namesInTheScene() {
    std::set<std::string> names;
    for (const char* language : {"eng", "chn"}) {
        const BuiltScene scene(language);
        EXPECT_EQ(scene.failure, "") << language;
        collectTextPictures(scene.sparr.at("stage"), names);
    }
    return names;
}

class TextPictureWordsTest : public DataFixture {
protected:
    void SetUp() override { startGame(); }

    // The names and skill texts of every unit, and the titles and descriptions of
    // every shop slot and relic, as the tables make them.
    std::set<std::string> namesFromTheTables() {
        std::set<std::string> names;
        const DataManager& data = *sysinfo.data;
        const auto add = [&names](const core::Value& pictures, std::span<const char* const> suffixes) {
            for (const core::Value& picture : pictures.items()) {
                if (!picture.isText()) continue;
                for (const char* suffix : suffixes) names.insert(picture.asText() + suffix);
            }
        };
        const char* const named[] = {"n", "n1"};
        const char* const tracks[] = {"n2", "n3", "n4", "p1", "p2", "p3", "p4", "i1", "i2", "i3", "i4"};
        for (const core::Value* units :
             std::initializer_list<const core::Value*>{&data.mobNames, &data.bossNames, &data.buildNames,
                                                       &data.basedatahero->heroNames,
                                                       &data.basedataheroboss->heroBossNames}) {
            add(*units, named);
        }
        // The skill tracks of the monsters of the unit list and of the bosses.
        const core::Value listed = core::Value::array();
        for (const core::Value& id : data.mobOrder.items()) listed.push(data.mobNames.get(id.toInteger()));
        add(listed, tracks);
        add(data.bossNames, tracks);
        const char* const titled[] = {"n", "b"};
        add(Shop().slotPictures, titled);
        add(sysinfo.menuFlow->relicScreen->relicPictures, titled);
        return names;
    }
};

TEST_F(TextPictureWordsTest, EveryTextTheGameCanShowHasWordsInBothLanguages) {
    const platform::TextTable english = table("eng"), chinese = table("chn");
    std::set<std::string> names = namesInTheCode();
    ASSERT_TRUE(names.contains("info214")) << "the refusals of the player's orders are found";
    names.merge(namesInTheScene());
    names.merge(namesFromTheTables());
    ASSERT_TRUE(names.contains("mob001n1")) << "the tables' names are found";
    std::ostringstream missing;
    for (const std::string& name : names) {
        if (!english.lookup(name)) missing << name << " has no English words\n";
        if (!chinese.lookup(name)) missing << name << " has no Chinese words\n";
    }
    EXPECT_EQ(missing.str(), "");
}

// A bonus banner says what it pays.
TEST(TextPictureBonusTest, EachFirstClearBannerNamesItsAmount) {
    const platform::TextTable english = table("eng"), chinese = table("chn");
    const std::pair<const char*, int> banners[] = {
        {"info306", rule::fixedGemPrize}, {"info395", rule::tierOnePrize}, {"info364", rule::gemDivisor}};
    for (const auto& [name, amount] : banners) {
        for (const platform::TextTable* words : {&english, &chinese}) {
            ASSERT_TRUE(words->lookup(name)) << name;
            EXPECT_NE(words->lookup(name)->find("+" + std::to_string(amount)), std::string::npos)
                << name << ": " << *words->lookup(name);
        }
    }
}

}  // namespace
}  // namespace game::test
