#include "ui/SceneBuilder.h"

#include <gtest/gtest.h>

#include "support/ReadText.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "boot/ServiceWiring.h"
#include "core/GameError.h"
#include "platform/script/DisplayDump.h"
#include "ui/SceneNames.h"
#include "ui/UiFixture.h"

namespace {

// The layer tree after the build, kept beside the tests: every layer of SpArr
// under "stage" with its place, visibility and alpha, and none of the pictures
// (each screen's own golden holds those). Run with UMBRAFOLD_UPDATE_GOLDEN naming
// scene_layers to write it anew after a deliberate change, then read the
// difference before keeping it.
const std::string kGolden = std::string(UMBRAFOLD_SOURCE_ASSETS) + "/../tests/ui/golden/scene_layers.txt";

class SceneBuilderTest : public game::test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        useScreen(540, 960);
        game::ServiceWiring::registerLayouts(builder);
    }
    std::string dump() const {
        std::ostringstream out;
        writeLayers(out, sparr.at("stage"), game::SceneNames(sparr, img), 0);
        return out.str();
    }
    // A layer is a container entered in SpArr that is not a number widget.
    bool isLayer(const platform::DisplayObject& object, const std::string& name) const {
        return dynamic_cast<const platform::Container*>(&object) && sparr.get(name).get() == &object &&
               !img.glyphEntries().contains(name);
    }
    void writeLayers(std::ostream& out, const platform::Container& layer, const game::SceneNames& names,
                     int depth) const {
        std::string line = platform::DisplayDump::line(layer, names(layer));
        line = line.substr(0, line.find(" w=")) + line.substr(line.find(" visible="));
        out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << line << "\n";
        for (const auto& child : layer.children()) {
            if (isLayer(*child, names(*child))) {
                writeLayers(out, static_cast<const platform::Container&>(*child), names, depth + 1);
            }
        }
    }
    game::SceneBuilder builder;
};

TEST_F(SceneBuilderTest, BuildsTheLayerTreeOfTheGoldenDumpWithinOneCall) {
    builder.buildScene(img, sysinfo, sparr);
    EXPECT_EQ(builder.buildStage, 4);
    const std::string tree = dump();
    const char* update = std::getenv("UMBRAFOLD_UPDATE_GOLDEN");
    if (update && std::string(update).find("scene_layers") != std::string::npos) std::ofstream(kGolden) << tree;
    const std::string golden = readText(kGolden);
    ASSERT_FALSE(golden.empty()) << "missing " << kGolden;
    EXPECT_EQ(tree, golden);
}

TEST_F(SceneBuilderTest, OnlyTheTitleScreenShowsAfterTheBuild) {
    builder.buildScene(img, sysinfo, sparr);
    const auto& stage = sparr.at("stage");
    EXPECT_DOUBLE_EQ(stage.alpha(), 0.99999);
    ASSERT_EQ(stage.numChildren(), 13);
    for (const auto& top : stage.children()) {
        EXPECT_EQ(top->visible(), top.get() == sparr.get("menustage").get()) << game::SceneNames(sparr, img)(*top);
    }
    std::vector<std::string> showing;
    for (const auto& screen : sparr.at("menustage").children()) {
        if (screen->isShowing()) showing.push_back(game::SceneNames(sparr, img)(*screen));
    }
    EXPECT_EQ(showing, std::vector<std::string>{"startstage"});
}

TEST_F(SceneBuilderTest, AFailedBuildLeavesTheCounterBelowFourAndANewBuildStartsFromZero) {
    builder.buildScene(img, sysinfo, sparr);
    game::SpArr noStage;
    game::Img fresh;
    EXPECT_THROW(builder.buildScene(fresh, sysinfo, noStage), core::GameError);
    EXPECT_EQ(builder.buildStage, 0);

    // The scene of a restart: new tables, a new builder, the same tree.
    const std::string first = dump();
    useScreen(540, 960);
    game::SceneBuilder again;
    game::ServiceWiring::registerLayouts(again);
    again.buildScene(img, sysinfo, sparr);
    EXPECT_EQ(again.buildStage, 4);
    EXPECT_EQ(dump(), first);
}

}  // namespace
