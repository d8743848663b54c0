// The skill panel keeps every unit's skill names and descriptions on their plates at
// a size a phone reads, drawn with the game's own fonts, at the phone sizes and in
// both languages.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "boot/GameRoot.h"
#include "data/DataManager.h"
#include "platform/app/HeadlessHost.h"
#include "platform/sdl/SdlMedia.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/SkillUpgradePanel.h"
#include "support/BootedGame.h"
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
        platform::HostSettings settings;
        settings.width = GetParam().width;
        settings.height = GetParam().height;
        settings.language = GetParam().language;
        game = std::make_unique<BootedGame>(temp.path() / "data", settings,
                                            platform::SdlMedia::headless(settings, [](const std::string&) {}));
        ASSERT_TRUE(game->ready());
    }

    // What the panel breaks as it shows the unit, in preview, so that no unit need be
    // owned.
    std::string faultsOf(int index, bool isBoss) {
        GameRoot& root = game->root();
        root.sysinfo.menuFlow->skillUpgradePanel->refresh(root.sparr, root.sysinfo, root.img, index, isBoss, true);
        const LayoutCheck check(root.sparr, root.img, root.sysinfo);
        const LayoutRules& rules = layoutRulesOf(SkillUpgradePanel::kLayer);
        return check.plateFaults(rules) + check.smallWords(rules);
    }

    TempFolder temp;
    std::unique_ptr<BootedGame> game;
};

// Every unit the unit list offers: its monsters in their order, and the bosses.
TEST_P(SkillUpgradePanelLayoutTest, EveryUnitsSkillsKeepToTheirPlates) {
    const DataManager& data = *game->root().sysinfo.data;
    ASSERT_GT(data.mobOrder.length(), 0u);
    for (std::size_t i = 0; i < data.mobOrder.length(); ++i) {
        const int monster = static_cast<int>(data.mobOrder.get(static_cast<int>(i)).toInteger());
        EXPECT_EQ(faultsOf(monster, false), "") << "monster " << monster;
    }
    ASSERT_GT(data.bossBase.length(), 0u);
    for (std::size_t boss = 0; boss < data.bossBase.length(); ++boss) {
        EXPECT_EQ(faultsOf(static_cast<int>(boss), true), "") << "boss " << boss;
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, SkillUpgradePanelLayoutTest,
                         ::testing::Values(Window{"en", 540, 960}, Window{"en", 720, 1280},
                                           Window{"zh-CN", 540, 960}, Window{"zh-CN", 720, 1280}));

}  // namespace
}  // namespace game::test
