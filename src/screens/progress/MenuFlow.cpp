#include "screens/progress/MenuFlow.h"

#include <algorithm>

#include "basedata/BaseDataBoss.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "data/DataManager.h"
#include "platform/display/TouchEvent.h"
#include "screens/campaign/DifficultyInfoPanel.h"
#include "screens/progress/RelicScreen.h"
#include "screens/progress/SkillUpgradePanel.h"
#include "screens/progress/UnitListScreen.h"
#include "turns/SavedBattle.h"
#include "ui/ImageFactory.h"

namespace game {

namespace {

bool isLayer(const SpArr& spArr, const platform::DisplayObject* object) {
    const auto& layers = spArr.entries();
    return std::any_of(layers.begin(), layers.end(),
                       [object](const auto& entry) { return entry.second.get() == object; });
}

// The title screen is what the player sees: it shows, no battle runs, and no screen
// or panel (a layer of SpArr) that is drawn above it is visible. The logo keeps its
// own flag set under a battle or a panel, so the gift must not rely on it alone.
bool titleOnTop(const SpArr& spArr) {
    const auto stage = spArr.get("stage");
    const auto title = spArr.get("startstage");
    if (!stage || !title || !title->isShowing()) return false;
    if (const auto battle = spArr.get("totgamestage"); battle && battle->isShowing()) return false;
    for (const platform::DisplayObject* layer = title.get(); layer != stage.get(); layer = layer->parent()) {
        const platform::Container* parent = layer->parent();
        if (!parent) return false;  // the title is not under "stage"
        const auto& siblings = parent->children();
        auto above =
            std::find_if(siblings.begin(), siblings.end(), [layer](const auto& c) { return c.get() == layer; });
        for (++above; above != siblings.end(); ++above) {
            if ((*above)->visible() && isLayer(spArr, above->get())) return false;
        }
    }
    return true;
}

}  // namespace

MenuFlow::MenuFlow()
    : relicScreen(std::make_shared<RelicScreen>()),
      skillUpgradePanel(std::make_shared<SkillUpgradePanel>()),
      unitListScreen(std::make_shared<UnitListScreen>()),
      difficultyInfoPanel(std::make_shared<DifficultyInfoPanel>()) {}

MenuFlow::~MenuFlow() {
    if (auto layer = touchLayer_.lock()) layer->removeEventListener(touchListener_);
    if (auto renew = renewButton_.lock()) renew->removeEventListener(renewListener_);
}

void MenuFlow::afterBuild(Img&, Sysinfo&, SpArr&) {}

void MenuFlow::afterStart(Img& img, Sysinfo& sysinfo, SpArr& spArr) {
    platform::Container* layer = &spArr.at("stage");
    touchLayer_ = std::static_pointer_cast<platform::Container>(layer->shared_from_this());
    const auto routeTouch = [layer, &img, &sysinfo, &spArr](platform::Event& e) {
        const auto* touches = e.as<platform::TouchEvent>();
        const platform::Touch* touch = touches ? touches->getTouch(*layer, platform::TouchPhase::Ended) : nullptr;
        if (!touch || !titleOnTop(spArr)) return;
        sysinfo.data->basedataboss->runCheck(sysinfo, spArr, img, touch->location(layer));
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
        if (titleOnTop(spArr)) sysinfo.images->resumeBattle(spArr, img, sysinfo);
    });
}

}  // namespace game
