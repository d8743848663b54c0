/*
 * Connects the title screen's buttons to the screens they open. Each button gets a listener that
 * first asks the screen stack whether the title is on top, and only then runs its action. The
 * buttons must already be in the image table, and the menu flow must already hold its campaign
 * screens and title panels, because both are dereferenced while hooking.
 */
#include "screens/title/TitleButtons.h"

#include <functional>
#include <string>

#include "screens/campaign/CampaignScreens.h"
#include "screens/progress/MenuFlow.h"
#include "screens/title/TitlePanels.h"
#include "services/SettingsScreen.h"
#include "tables/Img.h"
#include "tables/ScreenStack.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"

namespace game {

namespace {

constexpr const char* kTitle = "startstage";

// The action is moved into the listener and lives with it, while the tables are held by reference.
void onTitleButton(Img& img, Sysinfo& sysinfo, SpArr& spArr, const std::string& key, std::function<void()> action) {
    img.at(key).addEventListener(platform::event::Triggered,
                                 [&sysinfo, &spArr, action = std::move(action)](platform::Event&) {
                                     // Checked at each press rather than at hooking, so a press
                                     // while another screen covers the title does nothing.
                                     if (sysinfo.system->screens().isOnTop(spArr, kTitle)) action();
                                 });
}

}  // namespace

void TitleButtons::hook(Img& img, Sysinfo& sysinfo, SpArr& spArr) {
    CampaignScreens& campaign = *sysinfo.menuFlow->campaign;
    onTitleButton(img, sysinfo, spArr, "start",
                  [&] { campaign.floorScreen.openFloorList(spArr, sysinfo, img); });
    onTitleButton(img, sysinfo, spArr, "encounterstart",
                  [&] { campaign.floorScreen2.openFloorList(spArr, sysinfo, img, true, false); });
    onTitleButton(img, sysinfo, spArr, "otherstart",
                  [&] { campaign.floorScreen2.openFloorList(spArr, sysinfo, img, true, true); });
    TitlePanels& panels = *sysinfo.menuFlow->titlePanels;
    onTitleButton(img, sysinfo, spArr, "rank", [&] { panels.openRank(spArr, sysinfo, img); });
    // `rate` lies over `getapp` on one place; both lead to the get-app panel.
    for (const char* corner : {"rate", "getapp"}) {
        // The corner name is used only while hooking; the action does not read it, so the loop
        // variable may end.
        onTitleButton(img, sysinfo, spArr, corner, [&] { panels.openGetApp(spArr, sysinfo, img); });
    }
    // The settings pointer is read at the press, unlike the campaign and panel pointers above, so
    // it may be set after hooking.
    onTitleButton(img, sysinfo, spArr, "setting", [&] { sysinfo.settings->openSettings(spArr, sysinfo, img); });
}

}  // namespace game
