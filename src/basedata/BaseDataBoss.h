#pragma once

#include "core/Value.h"
#include "platform/display/Point.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The player's six bosses, with four skill tracks each, and the shop's list prices.
// A new instance comes with every data manager, so the logo-touch count starts at 0
// with every start of the scene.
class BaseDataBoss {
public:
    BaseDataBoss();

    int count = 0;            // counted touches on the title logo; never saved
    int settingsCounter = 0;  // reset by the about panel; nothing counts into it yet
    // [track 0-3][boss 0-5], encoded: what one level of the track gives.
    core::Value skillStep = core::Value::array();
    // List prices of shop slots 0-17, encoded; the shop prices from a deep copy.
    core::Value shopPrices;

    // Fills `skillStep` and the data manager's `bossNames`, `bossSkillStart`,
    // `bossSkillMax`, `bossSkillCost` and `bossBase`.
    void loadTables(Sysinfo& sysinfo);

    // Every boss (index -1) or one: a fresh deep copy of its base record with the
    // player's levels (player data [4]) applied; a level above its maximum is cut and saved.
    void deriveBosses(Sysinfo& sysinfo, int index = -1);

    // The title-logo gift: a touch strictly inside the visible logo (the point in the
    // coordinates of the "stage" layer) is counted while the player lacks boss 1; the
    // first five click, the sixth grants boss 1 at its start levels, saved at once.
    // The menu flow calls it only while the title screen is what the player sees.
    void runCheck(Sysinfo& sysinfo, SpArr& spArr, Img& img, platform::Point touchPoint);

    // What runCheck hands the touch and the count to: the gift lies with the title
    // screen, above the tables, so start-up installs it.
    using LogoGift = void (*)(Sysinfo& sysinfo, SpArr& spArr, Img& img, platform::Point touchPoint, int& count);
    LogoGift logoGift = nullptr;
};

}  // namespace game
