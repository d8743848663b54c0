/*
 * Lets the player leaf through the story floors and reach the unit list, relics and shop.
 * openFloorList sets the button states and the page, draws tiles and pager, then hands slide_ a
 * callback that hooks the handlers and shows the hints. page is the state behind the drawing:
 * turnPage changes it and redraws, and floorOfTile turns it into floor numbers. Outside code can
 * set closeRequested, which the frame check answers by releasing the screen.
 */
#include "screens/campaign/FloorScreen.h"

#include "data/BigInt.h"
#include "data/PlayerDataLayout.h"
#include "platform/display/Button.h"
#include "platform/store/Store.h"
#include "screens/campaign/CampaignProgress.h"
#include "screens/campaign/OneTimeHint.h"
#include "screens/campaign/PagerLook.h"
#include "screens/campaign/StoryFloorTile.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/RelicScreen.h"
#include "screens/progress/UnitListScreen.h"
#include "shop/Shop.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/MenuSounds.h"

namespace game {

using L = PlayerDataLayout;

namespace {

// The "up" button needs the third story floor open.
constexpr int kUnitListFloor = 2;
// The hints go to the story floor screen whatever layer it slides.
constexpr const char* kHintLayer = "floorstage";

// One level other than 0 is enough, and an empty list gives false. Each entry passes through
// codec->ButtontoUse before the test; the stored value is not compared directly.
bool anyRelicLevel(const Sysinfo& sysinfo) {
    const core::Value levels = sysinfo.playerData.get(L::relicLevels);
    for (std::size_t r = 0; r < levels.length(); ++r) {
        if (static_cast<long long>(sysinfo.codec->ButtontoUse(levels.get(r))) != 0) return true;
    }
    return false;
}

platform::Button& button(Img& img, const std::string& key) { return img.as<platform::Button>(key); }

}  // namespace

void FloorScreen::openFloorList(SpArr& spArr, Sysinfo& sysinfo, Img& img, bool sound, const std::string& layer) {
    if (!slide_.canOpen()) return;
    layer_ = layer;
    if (sound) sysinfo.system->playSound(spArr, MenuSounds::open);
    // showHints reads these two button states back later to choose its hints, so they have to be
    // set before the slide opens.
    button(img, "bag").setEnabled(anyRelicLevel(sysinfo));
    button(img, "up").setEnabled(CampaignProgress::floorOpen(sysinfo, kUnitListFloor));
    // Whole division picks the page: position 17 gives 17 / 15 = page 1, where tile 2 is floor 15
    // + 2 = 17.
    page = static_cast<int>(sysinfo.playerData.get(L::scalars).get(L::storyPosition).toInteger()) / kTilesPerPage;
    refreshTiles(spArr, sysinfo, img);
    refreshPager(spArr, sysinfo, img);
    slide_.open(spArr, sysinfo, img, layer_, [this, &spArr, &sysinfo, &img] {
        hookHandlers(spArr, sysinfo, img);
        // Cleared only here, so a request set before the handlers are hooked is dropped.
        closeRequested = false;
        showHints(spArr, sysinfo, img);
    });
}

void FloorScreen::hookHandlers(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    slide_.onPressed(img, "floorleft", [this, &spArr, &sysinfo, &img] { turnPage(spArr, sysinfo, img, -1); });
    slide_.onPressed(img, "floorright", [this, &spArr, &sysinfo, &img] { turnPage(spArr, sysinfo, img, 1); });
    slide_.onPressed(img, "shop", [&spArr, &sysinfo, &img] { sysinfo.shop->open(spArr, sysinfo, img); });
    slide_.onPressed(img, "up", [&spArr, &sysinfo, &img] { sysinfo.menuFlow->unitListScreen->open(spArr, sysinfo, img); });
    slide_.onPressed(img, "bag", [&spArr, &sysinfo, &img] { sysinfo.menuFlow->relicScreen->open(spArr, sysinfo, img); });
    slide_.onPressed(img, layer_ + "close", [this, &spArr, &sysinfo] { slide_.close(spArr, sysinfo); });
    slide_.onFrame(spArr, [this] { checkClose(); });
}

void FloorScreen::turnPage(SpArr& spArr, Sysinfo& sysinfo, Img& img, int step) {
    // page moves first because both refreshes read it; from page 0 to page 1, tile 0 changes from
    // floor 0 to floor 15.
    page += step;
    sysinfo.system->playSound(spArr, MenuSounds::open);
    refreshPager(spArr, sysinfo, img);
    refreshTiles(spArr, sysinfo, img);
}


void FloorScreen::back(SpArr& spArr, Sysinfo& sysinfo) { slide_.close(spArr, sysinfo); }

void FloorScreen::checkClose() {
    if (closeRequested) slide_.release();
}

void FloorScreen::showHints(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    const PopupMotion motion{30, 120, 0, 0, 0, 0, 1};
    // The enabled test comes first so that take is not called for a disabled button; the hint then
    // stays available for a later opening.
    if (button(img, "up").enabled() && OneTimeHint::take(sysinfo, "firstup")) {
        OneTimeHint::point(spArr, sysinfo, img, {"up", kHintLeft, kHintUp}, motion, {{"info248", 0}}, kHintLayer);
    }
    if (button(img, "bag").enabled() && OneTimeHint::take(sysinfo, "firstshengwu")) {
        OneTimeHint::point(spArr, sysinfo, img, {"bag", kHintLeft, kHintUp}, motion, {{"info249", 0}}, kHintLayer);
    }
}

void FloorScreen::refreshPager(SpArr&, Sysinfo& sysinfo, Img& img) {
    const int lastPage =
        static_cast<int>(sysinfo.codec->ButtontoUse(sysinfo.playerData.get(L::scalars).get(L::storyPageLimit)));
    PagerLook::draw(img, sysinfo, {"floorleft", "floorright", "floordian"}, page, lastPage);
}

void FloorScreen::refreshTiles(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    for (int i = 0; i < kTilesPerPage; ++i) {
        const std::string n = std::to_string(i);
        StoryFloorTile::draw(spArr, sysinfo, img, {"floorbg" + n, "floora" + n, "floorb" + n, "floornum" + n},
                             floorOfTile(i));
    }
}

}  // namespace game
