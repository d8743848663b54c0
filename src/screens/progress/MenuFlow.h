#pragma once

#include <memory>

#include "platform/display/EventDispatcher.h"

namespace platform {
class Container;
class DisplayObject;
}

namespace game {

struct Sysinfo;
class SpArr;
class Img;
class RelicScreen;
class SkillUpgradePanel;
class UnitListScreen;
class DifficultyInfoPanel;
class CampaignScreens;
class TitlePanels;

// The menu flow (Sysinfo::menuFlow): holds the progression screens, which exist from the
// creation of the registry on, since every derivation of the run-time tables ends with
// the relic screen's bonuses, and routes the touches of the title screen.
class MenuFlow {
public:
    MenuFlow();
    ~MenuFlow();
    MenuFlow(const MenuFlow&) = delete;
    MenuFlow& operator=(const MenuFlow&) = delete;

    std::shared_ptr<RelicScreen> relicScreen;
    std::shared_ptr<SkillUpgradePanel> skillUpgradePanel;
    std::shared_ptr<UnitListScreen> unitListScreen;
    std::shared_ptr<DifficultyInfoPanel> difficultyInfoPanel;  // the difficulty screens' boss card
    std::shared_ptr<CampaignScreens> campaign;                 // the level lists and difficulty screens
    std::shared_ptr<TitlePanels> titlePanels;                  // the title's rank and get-app panels

    // Once the scene is built, before the loading ends: start-up's fixed point for what
    // must be ready before the loading screen goes. The menu needs nothing there, since
    // its screens touch their layers only once opened, and a button hooked now could
    // act under the loading screen; everything is hooked in afterStart.
    void afterBuild(Img& img, Sysinfo& sysinfo, SpArr& spArr);
    // Once the game is ready: from now on the title's buttons work, the end of every
    // touch on "stage" goes to the title-logo gift while the title screen is what the
    // player sees and, when it is a tap, to the level and difficulty screens and to the
    // tiles of the relic screen and the unit list. The back key is the root's, which
    // gives it to the screen on top.
    void afterStart(Img& img, Sysinfo& sysinfo, SpArr& spArr);

private:
    void hookRenew(Img& img, Sysinfo& sysinfo, SpArr& spArr);

    std::weak_ptr<platform::Container> touchLayer_;
    platform::ListenerId touchListener_ = 0;
    std::weak_ptr<platform::DisplayObject> renewButton_;
    platform::ListenerId renewListener_ = 0;
};

}  // namespace game
