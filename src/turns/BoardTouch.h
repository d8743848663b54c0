#pragma once

#include <memory>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Point.h"

namespace platform {
class DisplayObject;
class Image;
}

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The player's fingers on the game field. A touch that stays within a few design
// pixels of where it began is a tap on the tile under it (BoardTap); one that goes
// further drags the field, which is larger than the screen, and is never a tap. The
// field stops at its edges, between the top and bottom bars. Taps are refused while
// the heroes play and once the battle is over; dragging stays free. The unit the
// information panel shows is marked on the board while it shows it.
class BoardTouch {
public:
    // Design pixels a finger may wander before its touch is a drag.
    static constexpr double kTapSlop = 8;
    static constexpr const char* kSelectMark = "image058";
    static constexpr double kSelectMarkAlpha = 0.4;

    BoardTouch() = default;
    BoardTouch(const BoardTouch&) = delete;
    BoardTouch& operator=(const BoardTouch&) = delete;
    ~BoardTouch();

    // Starts listening on the field for this battle, which opens on the player's core.
    void attach(SpArr& sparr, Sysinfo& sysinfo, Img& img);
    void detach();

    // Where the field may stand, in screen pixels: its x and y lie within these.
    struct Bounds {
        double minX, maxX, minY, maxY;
    };
    Bounds scrollBounds() const;

private:
    struct Tables {
        SpArr* sparr;
        Sysinfo* sysinfo;
        Img* img;
    };

    void onTouch(platform::Event& event);
    void scrollTo(double x, double y);
    void showCore();
    void tap(platform::Point onField);
    bool tapsRefused() const;
    void markSelection();

    Tables tables_{};
    std::shared_ptr<platform::DisplayObject> field_;
    std::shared_ptr<platform::DisplayObject> stageLayer_;
    std::shared_ptr<platform::Image> selectMark_;
    platform::ListenerId touchListener_ = 0;
    platform::ListenerId frameListener_ = 0;
    bool attached_ = false;
    bool dragging_ = false;
    platform::Point began_;
    platform::Point fieldAtBegan_;
};

}  // namespace game
