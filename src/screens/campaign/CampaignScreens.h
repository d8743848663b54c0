#pragma once

#include <string>

#include "platform/display/Point.h"
#include "screens/campaign/DifficultyScreen.h"
#include "screens/campaign/DifficultyScreen2.h"
#include "screens/campaign/FloorScreen.h"
#include "screens/campaign/FloorScreen2.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The way from the title into a battle: the two level lists, the two difficulty
// screens, the taps on their pictures (tiles, entries, boss slots, tier frames,
// which are no buttons) and the start of the chosen battle.
class CampaignScreens {
public:
    FloorScreen floorScreen;
    FloorScreen2 floorScreen2;
    DifficultyScreen difficultyScreen;
    DifficultyScreen2 difficultyScreen2;

    // Gives each screen the back key while it is on top.
    void attach(SpArr& spArr, Sysinfo& sysinfo);
    // A tap at a point of the "stage" layer, for the screen that is open and on top.
    void tap(SpArr& spArr, Sysinfo& sysinfo, Img& img, platform::Point at);

    // Drops the run state and any saved battle and starts the battle; once it shows,
    // the menu's screens are released and hidden, so the menu shows its title on the
    // way back.
    void startBattle(SpArr& spArr, Sysinfo& sysinfo, Img& img, int levelCode, int tier, int bossIndex);

private:
    bool onTop(const SpArr& spArr, const Sysinfo& sysinfo, bool open, const std::string& layer) const;
    void tapStoryList(SpArr& spArr, Sysinfo& sysinfo, Img& img, platform::Point at);
    void tapLevelList(SpArr& spArr, Sysinfo& sysinfo, Img& img, platform::Point at);
    void tapStoryChoice(SpArr& spArr, Sysinfo& sysinfo, Img& img, platform::Point at);
    void tapLevelChoice(SpArr& spArr, Sysinfo& sysinfo, Img& img, platform::Point at);
};

}  // namespace game
