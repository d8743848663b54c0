/*
 * Counts touches on the title logo and, after enough of them, gives the player a boss. A touch
 * passes the ownership, visibility and border tests before it changes the caller's count. The
 * grant is written and saved before the derived data is rebuilt and the progress submitted.
 */
#include "screens/title/TitleLogoGift.h"

#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "data/PlayerDataWriter.h"
#include "platform/store/Store.h"
#include "screens/progress/ResultScreen.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "tables/BattleFlow.h"

namespace game {

void TitleLogoGift::touch(Sysinfo& sysinfo, SpArr& spArr, Img& img, platform::Point touchPoint, int& count) {
    constexpr int kLogoBoss = 1;
    constexpr int kClickingTouches = 5;
    // This also ends the gift: once the boss is granted, later touches stop here and are not
    // counted.
    if (sysinfo.playerData.get(PlayerDataLayout::bosses).get(kLogoBoss).isPresent()) return;
    const platform::DisplayObject& logo = img.at("logo");
    if (!logo.visible()) return;
    // Strictly inside: a touch on a border line is not the logo's.
    if (!(logo.x() < touchPoint.x && touchPoint.x < logo.x() + logo.width())) return;
    if (!(logo.y() < touchPoint.y && touchPoint.y < logo.y() + logo.height())) return;

    ++count;
    const SystemCore& system = *sysinfo.system;
    // The count is already raised here, so counts 1 to 5 click and return, and 6 goes on to the
    // grant.
    if (count <= kClickingTouches) {
        system.playSound(spArr, "res/sound/click.mp3");
        return;
    }
    system.showMessage(spArr, sysinfo, img, "info291", "stage", "get");
    const platform::Store::Hold oneWrite(*sysinfo.system->store);
    DataManager& data = *sysinfo.data;
    PlayerDataWriter playerData(sysinfo);
    // A deep copy, so later changes to the player's levels cannot reach the shared start table.
    playerData.write(PlayerDataLayout::bosses, kLogoBoss, data.deepCopy(data.bossSkillStart.get(kLogoBoss)));
    playerData.save();
    data.deriveAll(sysinfo);
    sysinfo.battleFlow->resultScreen->submitProgress(sysinfo, spArr);
}

}  // namespace game
