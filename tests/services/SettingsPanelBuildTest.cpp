/*
 * Checks the settings panel as it is built, before anyone touches it. The fixture tests build the
 * panel alone, with or without a store, and look at the pictures chosen for the switches and at
 * the places of the options. The last two tests build a full scene for each language instead, then
 * compare the pixels of the button faces with the words in that language's text table.
 */
#include "services/SettingsPanelBuild.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boot/ServiceWiring.h"
#include "tables/SystemCore.h"
#include "core/Value.h"
#include "platform/store/StoreRegistry.h"
#include "platform/texture/TextTable.h"
#include "ui/BuiltScene.h"
#include "ui/PanelBuildFixture.h"

namespace game::test {
namespace {

using core::Value;

class SettingsPanelBuildTest : public PanelBuildFixture {
protected:
    void SetUp() override {
        PanelBuildFixture::SetUp();
        stores = std::make_unique<platform::StoreRegistry>((folder / "data").string(), nullptr);
        store = &stores->open("Umbrafoldsysinfo");
    }
    // The store has to be in the system core and the services installed before the panel is built,
    // because the switch pictures are chosen during the build. With false, this step is left out
    // and the panel is built without them.
    void build(bool withStore = true) {
        if (withStore) {
            sysinfo.system = std::make_shared<SystemCore>();
            sysinfo.system->store = store;
            ServiceWiring::install(sysinfo);
        }
        layer("settingstage");
        SettingsPanelBuild::build(context(), "settingstage");
    }
    // The three pictures the switches choose: both overlays and the action face.
    std::string switches() const {
        // The order is music, sound effects, action effects, parted by single spaces; the expected
        // strings in the tests are written the same way.
        return middleOf("sound") + " " + middleOf("effect") + " " + button("actioneffect").upTexture()->name();
    }
    // Owns every store opened through it, so it has to live as long as the pointer below is used.
    std::unique_ptr<platform::StoreRegistry> stores;
    // Borrowed from the registry, and null until SetUp has opened it.
    platform::Store* store = nullptr;
};

TEST_F(SettingsPanelBuildTest, TheSwitchesShowWhatTheStoreHolds) {
    // A case lists just the keys it stores; a key that is not listed is absent from the store,
    // which is not the same as false.
    struct Case {
        const char* name;
        std::map<std::string, Value> stored;
        const char* pictures;
    };
    // Absent, false and null all give the clear picture, and true alone gives the set one. Each
    // key moves its own picture only: soundoff turns button084 into button083 and leaves the other
    // two as they were.
    const Case cases[] = {
        {"first start", {}, "button084 button086 button096"},
        {"all off", {{"soundoff", false}, {"othersoundoff", false}, {"actioneffectoff", false}},
         "button084 button086 button096"},
        {"all set", {{"soundoff", true}, {"othersoundoff", true}, {"actioneffectoff", true}},
         "button083 button085 button097"},
        {"music only", {{"soundoff", true}}, "button083 button086 button096"},
        {"effects only", {{"othersoundoff", true}, {"soundoff", false}}, "button084 button085 button096"},
        {"action effects only", {{"actioneffectoff", true}}, "button084 button086 button097"},
        {"cleared to null", {{"soundoff", Value::null()}}, "button084 button086 button096"},
    };
    for (const Case& c : cases) {
        screen(540, 960);
        // The cases share one store, so the keys of the case before must go first. Otherwise
        // "music only" would still find the two other keys true from "all set" and show button085
        // and button097.
        for (const char* key : {"soundoff", "othersoundoff", "actioneffectoff"}) store->data().members().erase(key);
        for (const auto& [key, value] : c.stored) store->data().set(key, value);
        build();
        EXPECT_EQ(switches(), c.pictures) << c.name;
    }
}

TEST_F(SettingsPanelBuildTest, WithoutAStoreTheSwitchesShowAFirstStart) {
    build(false);
    // The same pictures as for an empty store: having no store counts as having every switch
    // clear.
    EXPECT_EQ(switches(), "button084 button086 button096");
}

TEST_F(SettingsPanelBuildTest, TheOptionsStandInTwoColumnsOnTheirOwnLayer) {
    build();
    EXPECT_EQ(textureOf("settingstagebg3"), "info212");
    EXPECT_EQ(middleOf("settingstageclose"), "button016");

    struct Option {
        const char* key;
        bool leftColumn;
        int row;
    };
    // Nine options for eight places in four rows of two: book and language both stand on the right
    // of row 1.
    const Option options[] = {{"sound", true, 0},       {"effect", false, 0}, {"actioneffect", true, 1},
                              {"book", false, 1},       {"language", false, 1}, {"settingkey", true, 2},
                              {"about", false, 2},      {"home", true, 3},      {"restart", false, 3}};
    // The top of each row, taken from the first option met in it.
    std::map<int, double> rowTops;
    for (const Option& o : options) {
        // Options on the left are aligned by their left edges and those on the right by their
        // right edges, so the check does not depend on their widths.
        if (o.leftColumn) {
            EXPECT_DOUBLE_EQ(left(o.key), left("sound")) << o.key;
        } else {
            EXPECT_DOUBLE_EQ(right(o.key), right("effect")) << o.key;
        }
        // Does nothing when the row is already known, so the second option of a row is compared
        // with the first one's top and not with its own.
        rowTops.try_emplace(o.row, top(o.key));
        EXPECT_DOUBLE_EQ(top(o.key), rowTops.at(o.row)) << o.key;
        // A negative order means that the layer has no such child.
        EXPECT_EQ(orderOf(o.key, "showsettingstage") >= 0, true) << o.key << " is not on the option layer";
    }
    for (int row = 1; row < 4; ++row) EXPECT_LT(rowTops.at(row - 1), rowTops.at(row)) << row;
    // The book and the language switch share a place; the language decides which shows.
    EXPECT_DOUBLE_EQ(left("book"), left("language"));
    EXPECT_DOUBLE_EQ(top("book"), top("language"));
    // The options lie above the whole panel, made in their table's order.
    const auto& panel = sparr.at("settingstage");
    // The last child is drawn on top, so nothing else on the panel can cover the options.
    EXPECT_EQ(panel.getChildIndex(sparr.get("showsettingstage").get()), panel.numChildren() - 1);
    EXPECT_TRUE(sparr.at("showsettingstage").visible());
    EXPECT_DOUBLE_EQ(sparr.at("showsettingstage").y(), 0);
    EXPECT_LT(orderOf("book", "showsettingstage"), orderOf("language", "showsettingstage"));
    // Restart is made before home, although home stands to its left: the order of making is not
    // the reading order.
    EXPECT_LT(orderOf("restart", "showsettingstage"), orderOf("home", "showsettingstage"));
}

// Whether every pixel of the picture but a rim `inset` wide is one colour: a face
// with no words on it.
bool plainInside(const platform::Pixels& pixels, int inset) {
    // Pixels lie row by row with four bytes each. In a picture 10 wide, the pixel at x 2, y 1
    // starts at byte (1 * 10 + 2) * 4 = 48.
    const auto at = [&pixels](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * pixels.width + x) * 4;
        return std::vector<std::uint8_t>(pixels.rgba.begin() + i, pixels.rgba.begin() + i + 4);
    };
    // Every inner pixel is compared with the one at (inset, inset). A picture no wider or no
    // taller than twice the inset has no inner pixels, and the answer is then true.
    for (int y = inset; y < pixels.height - inset; ++y) {
        for (int x = inset; x < pixels.width - inset; ++x) {
            if (at(x, y) != at(inset, inset)) return false;
        }
    }
    return true;
}

// The language switch reads as one option: its words are its label's, naming the
// language the game is in, over a face as plain as the book's, which carries none.
TEST(SettingsLanguageSwitchTest, ItsLabelCarriesItsWordsOverAPlainFace) {
    const std::pair<const char*, const char*> languages[] = {{"eng", "Language\nEnglish"}, {"chn", "语言\n中文"}};
    for (const auto& [language, words] : languages) {
        // The textures used below are reached through this scene, so it stays alive for the whole
        // pass of the loop.
        const BuiltScene scene(language);
        ASSERT_EQ(scene.failure, "") << language;
        platform::TextureSource& textures = *scene.sysinfo.textures;
        const int rim = 8;
        ASSERT_TRUE(plainInside(textures.getTexture("button080")->pixels(), rim)) << "the book's face";
        // Both faces are checked in both languages, not just the one that the language in use
        // would show.
        for (const char* face : {"button022", "button023"}) {
            EXPECT_TRUE(plainInside(textures.getTexture(face)->pixels(), rim)) << face << " in " << language;
        }
        // The table is read from the source assets, and anything the loader reports fails the test
        // without stopping it.
        const auto table = platform::TextTable::load(std::string(UMBRAFOLD_SOURCE_ASSETS) + "/text/" + language,
                                                     [](const std::string& report) { ADD_FAILURE() << report; });
        EXPECT_EQ(table.lookup("button033"), words) << language;
        // The label of another option serves as the measure, so no fixed size is written here.
        const platform::Rect label = scene.img.at("languagebuttonmiddle").bounds(nullptr),
                             other = scene.img.at("settingkeybuttonmiddle").bounds(nullptr);
        EXPECT_EQ(label.width, other.width) << "the label is as large as the other options' in " << language;
        EXPECT_EQ(label.height, other.height) << language;
    }
}

// The action effect switch's face carries its state in words, each state its own, and
// nothing lies over them: its middle picture shows no mark between the lines.
TEST(SettingsActionEffectSwitchTest, ItsFaceNamesItsStateWithNothingOverIt) {
    struct Faces {
        const char* language;
        const char* on;
        const char* off;
    };
    const Faces languages[] = {{"eng", "Effects\non", "Effects\noff"}, {"chn", "特效\n开", "特效\n关"}};
    for (const Faces& faces : languages) {
        const BuiltScene scene(faces.language);
        ASSERT_EQ(scene.failure, "") << faces.language;
        platform::TextureSource& textures = *scene.sysinfo.textures;
        const auto table = platform::TextTable::load(std::string(UMBRAFOLD_SOURCE_ASSETS) + "/text/" + faces.language,
                                                     [](const std::string& report) { ADD_FAILURE() << report; });
        // The stored key tells that the effects are off. While it is clear the switch shows
        // button096, which must read "on"; once it is true the switch shows button097, which must
        // read "off".
        EXPECT_EQ(table.lookup("button096"), faces.on) << faces.language;
        EXPECT_EQ(table.lookup("button097"), faces.off) << faces.language;
        // The table alone does not prove that the words reach the screen, so the finished pictures
        // are compared as well.
        EXPECT_NE(textures.getTexture("button096")->pixels().rgba, textures.getTexture("button097")->pixels().rgba)
            << "the two states look alike in " << faces.language;
        const platform::Pixels& middle = textures.getTexture("button095")->pixels();
        // With no pixel data the loop below would pass without having looked at anything.
        ASSERT_GT(middle.rgba.size(), 0u);
        // The fourth byte of a pixel is its alpha, at indices 3, 7, 11 and so on. Each must be 0,
        // fully transparent, for the face's words to show through.
        for (std::size_t alpha = 3; alpha < middle.rgba.size(); alpha += 4) {
            ASSERT_EQ(middle.rgba[alpha], 0) << "a mark over the face's words in " << faces.language;
        }
    }
}

}  // namespace
}  // namespace game::test
