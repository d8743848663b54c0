// The skill panel keeps every unit's skill names and descriptions on their plates,
// drawn with the game's own fonts, at the phone sizes and in both languages.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "boot/GameDocument.h"
#include "boot/GameRoot.h"
#include "data/DataManager.h"
#include "platform/app/HeadlessHost.h"
#include "platform/sdl/SdlMedia.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/SkillUpgradePanel.h"
#include "support/TempFolder.h"
#include "ui/LayoutCheck.h"
#include "ui/ScreenLayoutRules.h"

namespace game::test {
namespace {

struct Window {
    const char* language;
    int width;
    int height;
};

class SkillUpgradePanelLayoutTest : public ::testing::TestWithParam<Window> {
protected:
    void SetUp() override {
        settings.width = GetParam().width;
        settings.height = GetParam().height;
        settings.language = GetParam().language;
        settings.dataFolder = (temp.path() / "data").string();
        host = std::make_unique<platform::HeadlessHost>(
            settings, platform::SdlMedia::headless(settings, [](const std::string&) {}));
        host->app().hostDocument([this](platform::AppHost& runtime) {
            document = std::make_shared<GameDocument>(runtime, 0);
            return document;
        });
        for (int frame = 0; frame < 400 && !running(); ++frame) host->frames(1);
        ASSERT_TRUE(running());
    }
    bool running() const { return document->root() && document->root()->bootStage() == GameRoot::BootStage::Running; }

    // The panel as it shows the unit, in preview, so that no unit need be owned.
    std::string faultsOf(int index, bool isBoss) {
        GameRoot& root = *document->root();
        root.sysinfo.menuFlow->skillUpgradePanel->refresh(root.sparr, root.sysinfo, root.img, index, isBoss, true);
        return LayoutCheck(root.sparr, root.img, root.sysinfo).plateFaults(layoutRulesOf(SkillUpgradePanel::kLayer));
    }

    TempFolder temp;
    platform::HostSettings settings;
    std::unique_ptr<platform::HeadlessHost> host;
    std::shared_ptr<GameDocument> document;
};

TEST_P(SkillUpgradePanelLayoutTest, EveryUnitsSkillsKeepToTheirPlates) {
    const DataManager& data = *document->root()->sysinfo.data;
    for (const bool isBoss : {false, true}) {
        const std::size_t units = (isBoss ? data.bossBase : data.mobBase).length();
        ASSERT_GT(units, 0u);
        for (std::size_t index = 0; index < units; ++index) {
            EXPECT_EQ(faultsOf(static_cast<int>(index), isBoss), "") << (isBoss ? "boss " : "monster ") << index;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, SkillUpgradePanelLayoutTest,
                         ::testing::Values(Window{"en", 540, 960}, Window{"en", 720, 1280},
                                           Window{"zh-CN", 540, 960}, Window{"zh-CN", 720, 1280}));

}  // namespace
}  // namespace game::test
