/*
 * Joins the lower tiers to the screens at start-up. registerLayouts() hands the scene builder a
 * list of build functions, each filed under a build step and a stage name, and install() fills the
 * slots through which the system object, the image factory and the boss table reach upward. The
 * build functions are only passed on here, not called. install() looks at what the registry holds
 * at that moment, so it has to come after the services are created.
 */
#include "boot/ServiceWiring.h"

#include "basedata/BaseDataBoss.h"
#include "board/GameFieldBuild.h"
#include "board/InfoPanelBuild.h"
#include "data/DataManager.h"
#include "screens/campaign/DifficultyScreenBuild.h"
#include "screens/campaign/EncounterDifficultyBuild.h"
#include "screens/campaign/FloorScreensBuild.h"
#include "screens/progress/ResultScreenBuild.h"
#include "screens/progress/SkillUpgradeBuild.h"
#include "screens/progress/UnitListRelicBuild.h"
#include "screens/title/TitleLogoGift.h"
#include "screens/title/TitlePanelsBuild.h"
#include "screens/title/TitleScreenBuild.h"
#include "services/SettingsPanelBuild.h"
#include "services/SmallPanelsBuild.h"
#include "services/VersionPanelBuild.h"
#include "shop/ShopScreenBuild.h"
#include "shop/TreasureBoxBuild.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "turns/BattleBarBuild.h"
#include "turns/BattleEntryDoor.h"
#include "ui/ImageFactory.h"
#include "ui/SceneBuilder.h"
#include "ui/SystemPictures.h"

namespace game {

void ServiceWiring::registerLayouts(SceneBuilder& builder) {
    using Step = SceneBuilder::Step;
    // Four units add to the same stage here, so the place of a new unit among these calls is part
    // of the build order and not a matter of style.
    builder.addLayout(Step::GameScreen, "totgamestage", GameFieldBuild::build);
    builder.addLayout(Step::GameScreen, "totgamestage", BattleBarBuild::build);
    builder.addLayout(Step::GameScreen, "totgamestage", InfoPanelBuild::build);
    builder.addLayout(Step::GameScreen, "totgamestage", ResultScreenBuild::build);

    builder.addLayout(Step::MenuScreens, "menustage", TitleScreenBuild::build);
    builder.addLayout(Step::MenuScreens, "menustage", FloorScreensBuild::build);
    builder.addLayout(Step::MenuScreens, "menustage", UnitListRelicBuild::build);
    builder.addLayout(Step::MenuScreens, "menustage", DifficultyScreenBuild::build);
    builder.addLayout(Step::MenuScreens, "menustage", EncounterDifficultyBuild::build);
    builder.addLayout(Step::MenuScreens, "menustage", TitlePanelsBuild::buildRank);

    // Each panel has a stage of its own, so these units share the step but no stage name.
    builder.addLayout(Step::Panels, "settingstage", SettingsPanelBuild::build);
    builder.addLayout(Step::Panels, "shopstage", ShopScreenBuild::build);
    builder.addLayout(Step::Panels, "upgrade2stage", SkillUpgradeBuild::buildSkillUpgrade);
    builder.addLayout(Step::Panels, "resetstage", SkillUpgradeBuild::buildReset);
    builder.addLayout(Step::Panels, "aboutstage", SmallPanelsBuild::buildAbout);
    builder.addLayout(Step::Panels, "boxstage", TreasureBoxBuild::build);
    builder.addLayout(Step::Panels, "bookstage", SmallPanelsBuild::buildBook);
    builder.addLayout(Step::Panels, "getappstage", TitlePanelsBuild::buildGetApp);
    builder.addLayout(Step::Panels, "yesstage", SmallPanelsBuild::buildYesNo);
    builder.addLayout(Step::Panels, "keystage", SmallPanelsBuild::buildGiftCode);

    builder.addLayout(Step::Version, "versionstage", VersionPanelBuild::build);
}

void ServiceWiring::install(Sysinfo& sysinfo) {
    if (sysinfo.system) sysinfo.system->display = std::make_shared<SystemPictures>();
    if (sysinfo.images) sysinfo.images->battleDoor = std::make_shared<BattleEntryDoor>();
    // This slot takes a function, not a shared object like the two above. Only the data manager
    // itself is tested, so its basedataboss has to be in place by the time this runs.
    if (sysinfo.data) sysinfo.data->basedataboss->logoGift = TitleLogoGift::touch;
}

}  // namespace game
