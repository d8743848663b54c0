// The screens as the scene build leaves them, one golden dump a screen layer.
//
// Every file tests/ui/golden/screens/<layer>.txt is the dump of the layer of that
// key (the script runner's `dump` format). After a deliberate change to a screen,
// write its file anew and read the difference before keeping it:
//
//   UMBRAFOLD_UPDATE_GOLDEN=winfailstage,uistage ctest -R ScreenGoldenTest
//
// A new screen's file is made the same way. Run only this test with the variable
// set: other golden tests read it too.

#include <gtest/gtest.h>

#include "support/ReadText.h"
#include "ui/BuiltScene.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ui/LayoutCheck.h"

namespace {

namespace fs = std::filesystem;
using game::test::BuiltScene;

const fs::path kGoldenFolder =
    (fs::path(UMBRAFOLD_SOURCE_ASSETS) / ".." / "tests" / "ui" / "golden" / "screens").lexically_normal();

// The keys named in UMBRAFOLD_UPDATE_GOLDEN, comma separated.
std::set<std::string> keysToWrite() {
    std::set<std::string> keys;
    const char* list = std::getenv("UMBRAFOLD_UPDATE_GOLDEN");
    std::stringstream in(list ? list : "");
    for (std::string key; std::getline(in, key, ',');) {
        if (!key.empty()) keys.insert(key);
    }
    return keys;
}

std::vector<std::string> goldenKeys() {
    std::vector<std::string> keys;
    if (!fs::is_directory(kGoldenFolder)) return keys;
    for (const auto& entry : fs::directory_iterator(kGoldenFolder)) {
        if (entry.path().extension() == ".txt") keys.push_back(entry.path().stem().string());
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Empty when the dumps agree, else where they first part, line by line.
std::string firstDifference(const std::string& built, const std::string& golden) {
    std::istringstream a(built), b(golden);
    std::string lineA, lineB;
    for (int number = 1;; ++number) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) return "";
        if (moreA != moreB || lineA != lineB) {
            return "line " + std::to_string(number) + "\n  built:  " + (moreA ? lineA : "(end)") +
                   "\n  golden: " + (moreB ? lineB : "(end)");
        }
    }
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// One build in each language for all the tests.
class ScreenGoldenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        english = std::make_unique<BuiltScene>("eng");
        chinese = std::make_unique<BuiltScene>("chn");
    }
    static void TearDownTestSuite() {
        english.reset();
        chinese.reset();
    }
    static std::unique_ptr<BuiltScene> english;
    static std::unique_ptr<BuiltScene> chinese;
};

std::unique_ptr<BuiltScene> ScreenGoldenTest::english;
std::unique_ptr<BuiltScene> ScreenGoldenTest::chinese;

TEST_F(ScreenGoldenTest, TheWholeSceneBuildsWithNothingRefusedOrReported) {
    for (const BuiltScene* scene : {english.get(), chinese.get()}) {
        const std::string language = scene == english.get() ? "eng" : "chn";
        EXPECT_EQ(scene->failure, "") << language;
        EXPECT_EQ(scene->buildStage(), 4) << language;
        EXPECT_TRUE(scene->reports.empty()) << language << ":\n" << joined(scene->reports);
    }
}

TEST_F(ScreenGoldenTest, EveryScreenLayerMatchesItsGoldenDump) {
    const BuiltScene& scene = *english;
    ASSERT_EQ(scene.buildStage(), 4) << scene.failure;

    const std::set<std::string> toWrite = keysToWrite();
    for (const std::string& key : toWrite) {
        ASSERT_TRUE(scene.sparr.has(key)) << "no layer '" << key << "' to write a golden dump of";
        fs::create_directories(kGoldenFolder);
        std::ofstream(kGoldenFolder / (key + ".txt")) << scene.dump(key);
    }

    const std::vector<std::string> keys = goldenKeys();
    EXPECT_FALSE(keys.empty()) << "no golden dumps in " << kGoldenFolder;
    for (const std::string& key : keys) {
        if (!scene.sparr.has(key)) {
            ADD_FAILURE() << kGoldenFolder / (key + ".txt") << " names no layer of the scene";
            continue;
        }
        EXPECT_EQ(firstDifference(scene.dump(key), readText(kGoldenFolder / (key + ".txt"))), "")
            << "layer " << key;
    }
}

// The language changes the words on the text pictures, never the scene: the same
// pictures stand in the same places at the same sizes.
TEST_F(ScreenGoldenTest, BothLanguagesBuildTheSameTree) {
    ASSERT_EQ(english->buildStage(), 4) << english->failure;
    ASSERT_EQ(chinese->buildStage(), 4) << chinese->failure;
    EXPECT_EQ(english->dump("stage"), chinese->dump("stage"));
}

platform::Rect paintedPart(const BuiltScene& scene, const std::string& name) {
    if (scene.img.get(name)) return game::test::LayoutCheck::paintedPart(scene.img.at(name), nullptr);
    return scene.sparr.at(name).bounds(nullptr);
}

// Pictures that a screen shows at the same time, the second drawn over or beside
// the first: neither may cover the other's words or number.
TEST_F(ScreenGoldenTest, PicturesShownTogetherLeaveEachOtherClear) {
    struct Pair {
        const char* under;
        const char* over;
    };
    const Pair pairs[] = {
        {"floora0", "floorb0"},            {"floornum0", "floorb0"},
        {"floora14", "floorb14"},          {"diffa", "diffb"},
        {"dnum", "diffb"},                 {"winboxtip", "winstart"},
        {"shopstagebg2", "shopstagezuannum"}, {"shopstagebg2", "shopthinginfopirce"},
        {"upgrade2stageicon3", "upgrade2stagenum0"}, {"upgrade2stageicon4", "upgrade2stagenum1"},
        {"upgrade2stageicon5", "upgrade2stagenum2"}, {"UIinfostageicon3", "UIinfostagenum0"},
        {"UIinfostageicon4", "UIinfostagenum1"},     {"UIinfostageicon5", "UIinfostagenum2"},
        {"UIinfostagename", "UIinfostageicon2"},
    };
    for (const BuiltScene* scene : {english.get(), chinese.get()}) {
        ASSERT_EQ(scene->buildStage(), 4) << scene->failure;
        for (const Pair& pair : pairs) {
            const platform::Rect under = paintedPart(*scene, pair.under), over = paintedPart(*scene, pair.over);
            EXPECT_GT(under.width * under.height, 0) << pair.under << " paints something";
            EXPECT_FALSE(game::test::LayoutCheck::covers(under, over)) << pair.over << " covers " << pair.under << " at (" << over.x << ", "
                                               << over.y << ") " << over.width << " x " << over.height;
        }
    }
}

// A button's middle picture is its label: it lies on the face and never makes the
// button larger than its face, which the layout places.
TEST_F(ScreenGoldenTest, EveryButtonsMiddlePictureStaysOnItsFace) {
    const BuiltScene& scene = *english;
    ASSERT_EQ(scene.buildStage(), 4) << scene.failure;
    const std::string middle = "buttonmiddle";
    int buttons = 0;
    for (const auto& [name, object] : scene.img.entries()) {
        if (!name.ends_with(middle)) continue;
        const std::string key = name.substr(0, name.size() - middle.size());
        const platform::Rect label = object->bounds(nullptr), face = scene.img.at(key + "buttonup").bounds(nullptr);
        EXPECT_TRUE(label.x >= face.x && label.y >= face.y && label.right() <= face.right() &&
                    label.bottom() <= face.bottom())
            << key << ": middle " << label.width << " x " << label.height << " on a face " << face.width << " x "
            << face.height;
        ++buttons;
    }
    EXPECT_GT(buttons, 0);
}

}  // namespace
