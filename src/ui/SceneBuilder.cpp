#include "ui/SceneBuilder.h"

#include <array>

#include "screens/campaign/DifficultyScreenBuild.h"
#include "screens/campaign/EncounterDifficultyBuild.h"
#include "screens/campaign/FloorScreensBuild.h"
#include "board/GameFieldBuild.h"
#include "board/InfoPanelBuild.h"
#include "services/RankVersionBuild.h"
#include "screens/progress/ResultScreenBuild.h"
#include "services/SettingsPanelBuild.h"
#include "shop/ShopScreenBuild.h"
#include "screens/progress/SkillUpgradeBuild.h"
#include "services/SmallPanelsBuild.h"
#include "screens/title/TitleScreenBuild.h"
#include "screens/progress/UnitListRelicBuild.h"

namespace game {

namespace {

// Not quite 1.
constexpr double kStageAlpha = 0.99999;

// The panels the body makes empty, in their drawing order; step 3 fills them.
constexpr std::array<const char*, 10> kPanels{"settingstage", "aboutstage",    "bookstage",  "keystage",
                                              "shopstage",    "upgrade2stage", "resetstage", "boxstage",
                                              "yesstage",     "getappstage"};

// Clears the build's context however the call ends.
class ContextScope {
public:
    explicit ContextScope(std::optional<BuildContext>& context) : context_(context) {}
    ~ContextScope() { context_.reset(); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    std::optional<BuildContext>& context_;
};

}  // namespace

void SceneBuilder::buildScene(Img& img, Sysinfo& sysinfo, SpArr& sparr) {
    ContextScope scope(context_);
    context_.emplace(img, sysinfo, sparr);
    buildStage = 0;
    sparr.at("stage").setAlpha(kStageAlpha);

    context().addLayer("totgamestage", "stage", BuildContext::Start::Hidden);
    buildGameScreen();

    context().addLayer("menustage", "stage");
    buildMenuScreens();

    for (const char* panel : kPanels) context().addLayer(panel, "stage");
    buildPanels();

    context().addLayer("versionstage", "stage");
    buildVersionScreen();
}

void SceneBuilder::buildGameScreen(const std::string& layer) {
    GameFieldBuild::build(context(), layer);
    InfoPanelBuild::build(context(), layer);
    ResultScreenBuild::build(context(), layer);
    buildStage += 1;
}

void SceneBuilder::buildMenuScreens(const std::string& layer) {
    TitleScreenBuild::build(context(), layer);
    FloorScreensBuild::build(context(), layer);
    UnitListRelicBuild::build(context(), layer);
    DifficultyScreenBuild::build(context(), layer);
    EncounterDifficultyBuild::build(context(), layer);
    RankVersionBuild::buildRank(context(), layer);
    buildStage += 1;
}

void SceneBuilder::buildPanels(const std::string& layer) {
    // Each panel is hidden before it is filled.
    const auto fill = [this](const std::string& panel, void (*build)(const BuildContext&, const std::string&)) {
        hide(panel);
        build(context(), panel);
    };
    fill(layer, SettingsPanelBuild::build);
    fill("shopstage", ShopScreenBuild::build);
    fill("upgrade2stage", SkillUpgradeBuild::buildSkillUpgrade);
    fill("resetstage", SkillUpgradeBuild::buildReset);
    fill("aboutstage", SmallPanelsBuild::buildAbout);
    fill("boxstage", SmallPanelsBuild::buildBox);
    fill("bookstage", SmallPanelsBuild::buildBook);
    fill("getappstage", SmallPanelsBuild::buildGetApp);
    fill("yesstage", SmallPanelsBuild::buildYesNo);
    fill("keystage", SmallPanelsBuild::buildGiftCode);
    buildStage += 1;
}

void SceneBuilder::buildVersionScreen(const std::string& layer) {
    hide(layer);
    RankVersionBuild::buildVersion(context(), layer);
    buildStage += 1;
}

const BuildContext& SceneBuilder::context() const { return context_.value(); }

void SceneBuilder::hide(const std::string& layer) const { context().sparr().at(layer).setVisible(false); }

}  // namespace game
