/*
 * Runs the title's rank and get-app panels. Both go through one shared opening routine that plays
 * the sound, slides the panel in and hooks its close button; the rank panel first fills in its
 * kill total and rank, and adds a second button that leads to the leaderboard. The back key is set
 * up separately, by attach.
 */
#include "screens/title/TitlePanels.h"

#include <algorithm>
#include <cmath>

#include "platform/store/Store.h"
#include "tables/Img.h"
#include "tables/ScreenStack.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/ImageFactory.h"
#include "ui/MenuSounds.h"
#include "ui/NumberWidgets.h"

namespace game {

namespace {

constexpr int kFirstRankText = 401;
constexpr double kOverlap = 2;

}  // namespace

std::string TitlePanels::rankTitle(double kills) {
    // Counts the thresholds reached: 60 kills pass 10 and 50, giving 401 + 2, "info403". Below 10
    // the result is "info401", from 5000 on "info406". A total equal to a threshold earns its
    // rank.
    const auto earned = std::count_if(kRankFrom.begin(), kRankFrom.end(), [kills](int from) { return kills >= from; });
    return "info" + std::to_string(kFirstRankText + earned);
}

void TitlePanels::attach(SpArr& spArr, Sysinfo& sysinfo) {
    ScreenStack& screens = sysinfo.system->screens();
    screens.onBack(kRank, [this, &spArr, &sysinfo] { rank_.close(spArr, sysinfo); });
    screens.onBack(kGetApp, [this, &spArr, &sysinfo] { getApp_.close(spArr, sysinfo); });
}

void TitlePanels::openRank(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    if (!rank_.canOpen()) return;
    const core::Value kills = sysinfo.system->store->data().get("addnum");
    // A missing or non-numeric total counts as 0, a fraction is cut off and a negative becomes 0:
    // 12.9 gives 12, -3 gives 0. With 0.0 as the first argument, std::max also turns a NaN into 0.
    const double total = kills.isNumber() ? std::max(0.0, std::trunc(kills.toNumber())) : 0;
    sysinfo.numbers->writeNumber(total, img, sysinfo, std::string(kRank) + "num", NumberWidgets::kFourGlyphs, kOverlap);
    sysinfo.images->setPicture(img, sysinfo, std::string(kRank) + "rank", rankTitle(total));
    open(rank_, spArr, sysinfo, img, kRank, [this, &spArr, &sysinfo, &img] {
        rank_.onPressed(img, std::string(kRank) + "yes", [this, &spArr, &sysinfo] { showLeaderboard(spArr, sysinfo); });
    });
}

void TitlePanels::openGetApp(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    if (!getApp_.canOpen()) return;
    open(getApp_, spArr, sysinfo, img, kGetApp);
}

void TitlePanels::open(ScreenHooks& panel, SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer,
                       std::function<void()> hookMore) {
    sysinfo.system->playSound(spArr, MenuSounds::open);
    // The layer name and the extra hook are held by value, since the callback may run after this
    // call has returned and its parameters are gone.
    panel.open(spArr, sysinfo, img, layer, [this, &panel, &spArr, &sysinfo, &img, layer, hookMore = std::move(hookMore)] {
        panel.onPressed(img, layer + "close", [&panel, &spArr, &sysinfo] { panel.close(spArr, sysinfo); });
        // The get-app panel passes no extra hook, and calling an empty std::function would throw.
        if (hookMore) hookMore();
    });
}

// The platform services show the leaderboard where the platform has one; the flag
// waits in the store for them.
void TitlePanels::showLeaderboard(SpArr& spArr, Sysinfo& sysinfo) {
    platform::Store& store = *sysinfo.system->store;
    // The flag is set and flushed before the store is closed, and the panel closes last.
    store.data().set("showleader", true);
    store.flush();
    store.close();
    rank_.close(spArr, sysinfo);
}

}  // namespace game
