#pragma once

#include <string>

#include "ui/ScreenHooks.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The encounter and challenge level screen: one of the two lists at a time, six
// entries a page (two across, three down). An encounter entry shows the level's
// picture with its stars and best tier, a challenge entry the level's picture with
// its best score; the challenge list has one page of two levels.
class FloorScreen2 {
public:
    static constexpr int kEntriesPerPage = 6;
    static constexpr int kChallengeLevels = 2;

    int page = 0;
    bool closeRequested = false;  // set outside: from the next frame on the screen takes no touch
    bool challengeMode = false;

    // Opens the list on the page of the player's position in it. Does nothing unless
    // the screen is hidden or released.
    void openFloorList(SpArr& spArr, Sysinfo& sysinfo, Img& img, bool sound = true, bool challenge = false,
                       const std::string& layer = "floor2stage");
    void refreshPager(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer = "floor2stage");
    void refreshTiles(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer = "floor2stage");
    // The back key: closes the screen while it is open.
    void back(SpArr& spArr, Sysinfo& sysinfo);

    bool isOpen() const { return slide_.isOpen(); }
    const std::string& layer() const { return layer_; }
    // The level of entry `entry` on the present page, or -1 when it stands for none.
    int levelOfEntry(const Sysinfo& sysinfo, int entry) const;

private:
    void hookHandlers(SpArr& spArr, Sysinfo& sysinfo, Img& img);
    void turnPage(SpArr& spArr, Sysinfo& sysinfo, Img& img, int step);
    void drawEncounter(Sysinfo& sysinfo, Img& img, int entry, int level);
    void drawChallenge(SpArr& spArr, Sysinfo& sysinfo, Img& img, int entry);

    ScreenHooks slide_;
    std::string layer_ = "floor2stage";
};

}  // namespace game
