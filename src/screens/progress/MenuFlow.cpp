#include "screens/progress/MenuFlow.h"

#include "basedata/BaseDataBoss.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/ScreenStack.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "data/DataManager.h"
#include "platform/display/TouchEvent.h"
#include "screens/campaign/CampaignScreens.h"
#include "screens/campaign/DifficultyInfoPanel.h"
#include "screens/progress/MenuTaps.h"
#include "screens/progress/RelicScreen.h"
#include "screens/progress/SkillUpgradePanel.h"
#include "screens/progress/UnitListScreen.h"
#include "turns/SavedBattle.h"
#include "ui/ImageFactory.h"
#include "screens/title/TitleButtons.h"
#include "screens/title/TitlePanels.h"
#include "tables/ScreenStack.h"
#include "tables/SystemCore.h"

namespace game {

namespace {

// The title screen is what the player sees: nothing covers it, a battle least of all.
// The logo keeps its own flag set under a battle or a panel, so the gift must not rely on it.
bool titleOnTop(const Sysinfo& sysinfo, const SpArr& spArr) {
    return sysinfo.system->screens().isOnTop(spArr, "startstage");
}

// A touch that ends farther than this from where it began, in design pixels, is a drag.
constexpr double kTapSlop = 10;

bool isTap(const platform::Touch& touch, platform::Point began, double scale) {
    const double dx = touch.global.x - began.x, dy = touch.global.y - began.y;
    return dx * dx + dy * dy <= kTapSlop * kTapSlop * scale * scale;
}

}  // namespace

MenuFlow::MenuFlow()
    : relicScreen(std::make_shared<RelicScreen>()),
      skillUpgradePanel(std::make_shared<SkillUpgradePanel>()),
      unitListScreen(std::make_shared<UnitListScreen>()),
      difficultyInfoPanel(std::make_shared<DifficultyInfoPanel>()),
      campaign(std::make_shared<CampaignScreens>()),
      titlePanels(std::make_shared<TitlePanels>()) {}

MenuFlow::~MenuFlow() {
    if (auto layer = touchLayer_.lock()) {
        layer->removeEventListener(touchListener_);
    }
    if (auto renew = renewButton_.lock()) renew->removeEventListener(renewListener_);
}

void MenuFlow::afterBuild(Img&, Sysinfo&, SpArr&) {}

void MenuFlow::afterStart(Img& img, Sysinfo& sysinfo, SpArr& spArr) {
    platform::Container* layer = &spArr.at("stage");
    touchLayer_ = std::static_pointer_cast<platform::Container>(layer->shared_from_this());
    campaign->attach(spArr, sysinfo);
    titlePanels->attach(spArr, sysinfo);
    TitleButtons::hook(img, sysinfo, spArr);
    auto began = std::make_shared<platform::Point>();
    const auto routeTouch = [this, layer, began, &img, &sysinfo, &spArr](platform::Event& e) {
        const auto* touches = e.as<platform::TouchEvent>();
        if (!touches) return;
        if (const platform::Touch* start = touches->getTouch(*layer, platform::TouchPhase::Began)) {
            *began = start->global;
        }
        const platform::Touch* touch = touches->getTouch(*layer, platform::TouchPhase::Ended);
        if (!touch) return;
        if (titleOnTop(sysinfo, spArr)) {
            sysinfo.data->basedataboss->runCheck(sysinfo, spArr, img, touch->location(layer));
        }
        if (!isTap(*touch, *began, sysinfo.scale)) return;
        campaign->tap(spArr, sysinfo, img, touch->location(layer));
        MenuTaps::tap(spArr, sysinfo, img, touch->global);
    };
    touchListener_ = layer->addEventListener(platform::event::Touch, routeTouch);
    hookRenew(img, sysinfo, spArr);
}

// The title's renew button continues the saved battle, and is enabled only while
// there is one that can be continued.
void MenuFlow::hookRenew(Img& img, Sysinfo& sysinfo, SpArr& spArr) {
    const auto renew = img.get(SavedBattle::kRenewButton);
    if (!renew) return;
    SavedBattle(sysinfo).refreshRenewButton(img);
    renewButton_ = renew;
    renewListener_ = renew->addEventListener(platform::event::Triggered, [&img, &sysinfo, &spArr](platform::Event&) {
        if (titleOnTop(sysinfo, spArr)) sysinfo.images->resumeBattle(spArr, img, sysinfo);
    });
}

}  // namespace game
