#pragma once

#include <string>

#include "ui/ScreenHooks.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The story floor screen: the 30 story floors, 15 tiles a page (five across, three
// down), each locked or with its number, stars and the mark of the highest tier
// cleared; page arrows and dots; the unit list, relic and shop buttons; a close button.
class FloorScreen {
public:
    static constexpr int kTilesPerPage = 15;
    // A hint's pointer and text stand this far left of and above its button.
    static constexpr double kHintLeft = 16, kHintUp = 40;

    int page = 0;
    // Set by code outside the screen: from the next frame on the screen takes no
    // touch, and it stays where it is.
    bool closeRequested = false;

    // Opens the screen on the page of the player's story position. Does nothing
    // unless the screen is hidden or released.
    void openFloorList(SpArr& spArr, Sysinfo& sysinfo, Img& img, bool sound = true,
                       const std::string& layer = "floorstage");
    void refreshPager(SpArr& spArr, Sysinfo& sysinfo, Img& img);
    void refreshTiles(SpArr& spArr, Sysinfo& sysinfo, Img& img);

    // The back key: closes the screen while it is open.
    void back(SpArr& spArr, Sysinfo& sysinfo);

    // Its handlers are hooked: it is on the screen and takes touches.
    bool isOpen() const { return slide_.isOpen(); }
    const std::string& layer() const { return layer_; }
    // The story floor of tile `tile` on the present page.
    int floorOfTile(int tile) const { return page * kTilesPerPage + tile; }

private:
    void hookHandlers(SpArr& spArr, Sysinfo& sysinfo, Img& img);
    void turnPage(SpArr& spArr, Sysinfo& sysinfo, Img& img, int step);
    void checkClose();
    void showHints(SpArr& spArr, Sysinfo& sysinfo, Img& img);
    void drawTile(SpArr& spArr, Sysinfo& sysinfo, Img& img, int tile);

    ScreenHooks slide_;
    std::string layer_ = "floorstage";
};

}  // namespace game
