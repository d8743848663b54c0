/*
 * Turns the end of a tap into the choice of a tile by testing the point against the bounds of the
 * tiles' pictures. The relic screen is asked first, and the unit list only when the relic screen
 * did not take the tap. Both handlers check that their screen is open and on top, then walk its
 * tiles until one contains the point. A true result means the tap is used up, even if the tile was
 * locked and nothing changed.
 */
#include "screens/progress/MenuTaps.h"

#include <string>

#include "basedata/RuleConstants.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "platform/display/DisplayObject.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/RelicScreen.h"
#include "screens/progress/SkillTrack.h"
#include "screens/progress/SkillUpgradePanel.h"
#include "screens/progress/UnitListScreen.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"

namespace game {

namespace {

constexpr int kBosses = 6;

// Strictly inside the picture's bounds on the stage.
bool inside(const Img& img, const std::string& name, platform::Point at) {
    const platform::Rect box = img.at(name).bounds(nullptr);
    // A tile at x 100 with width 50 takes 101 and 149 but not 100 or 150, so a tap on the edge
    // shared by two tiles picks neither.
    return at.x > box.x && at.x < box.x + box.width && at.y > box.y && at.y < box.y + box.height;
}

}  // namespace

void MenuTaps::tap(SpArr& spArr, Sysinfo& sysinfo, Img& img, platform::Point at) {
    if (!tapRelic(spArr, sysinfo, img, at)) tapUnit(spArr, sysinfo, img, at);
}

// Only an owned relic can be chosen: a locked tile keeps its secret until it is won.
bool MenuTaps::tapRelic(SpArr& spArr, Sysinfo& sysinfo, Img& img, platform::Point at) {
    RelicScreen& relics = *sysinfo.menuFlow->relicScreen;
    if (!relics.isOpen() || !sysinfo.system->screens().isOnTop(spArr, RelicScreen::kLayer)) return false;
    const core::Value levels = sysinfo.playerData.get(PlayerDataLayout::relicLevels);
    for (int relic = 0; relic < rule::relicCount; ++relic) {
        if (!inside(img, "shengwu" + std::to_string(relic), at)) continue;
        if (static_cast<int>(sysinfo.codec->ButtontoUse(levels.get(relic))) == 0) return true;
        relics.selectedSlot = relic;
        relics.showSelection(spArr, sysinfo, img);
        sysinfo.system->playSound(spArr, "res/sound/click.mp3");
        return true;
    }
    return false;
}

// Only an owned unit opens its panel; an unowned tile shows the locked picture.
bool MenuTaps::tapUnit(SpArr& spArr, Sysinfo& sysinfo, Img& img, platform::Point at) {
    MenuFlow& menu = *sysinfo.menuFlow;
    if (!menu.unitListScreen->isOpen() || !sysinfo.system->screens().isOnTop(spArr, UnitListScreen::kLayer)) {
        return false;
    }
    const core::Value order = sysinfo.data->mobOrder;
    for (std::size_t i = 0; i < order.length(); ++i) {
        if (!inside(img, "upgramob" + std::to_string(i), at)) continue;
        // The number in the tile's name is a place in mobOrder; the monster's own number is the
        // entry at that place.
        const int monster = static_cast<int>(order.get(i).toInteger());
        if (SkillTrack::owned(sysinfo, monster, false)) menu.skillUpgradePanel->open(spArr, sysinfo, img, monster);
        return true;
    }
    for (int boss = 0; boss < kBosses; ++boss) {
        if (!inside(img, "upgraboss" + std::to_string(boss), at)) continue;
        // Boss tiles carry the boss's own number, and the true flag tells it from a monster's
        // number.
        if (SkillTrack::owned(sysinfo, boss, true)) menu.skillUpgradePanel->open(spArr, sysinfo, img, boss, true);
        return true;
    }
    return false;
}

}  // namespace game
