#pragma once

#include <memory>
#include <string>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Point.h"

namespace platform {
class Container;
class DisplayObject;
}  // namespace platform

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The information panel at the bottom of the battle screen. It slides in from below
// when it opens, hands every tap that began on it to the battle flow's panel input,
// and vanishes at once when its close button is pressed or at the first frame after
// someone asked it to close. Code elsewhere closes it only through `closeRequested`.
class InfoPanel {
public:
    enum class State { Hidden, SlidingIn, Open };

    static constexpr double kSlideSeconds = 0.3;

    // What the panel shows; -1 for nothing (see InfoPanelContents).
    int shownUnit = -1;         // list 0, kind "showmob"
    int shownBuilding = -1;     // list 3, kind "showbuild"
    int shownBuildOption = -1;  // 100 + building type, kind "buildbuild"
    int shownMobOption = -1;    // monster id, kind "mob"
    int shownGrave = -1;        // list 9, kind "deadhero"
    // Closes the open panel at its next frame; only `open` clears it.
    bool closeRequested = false;

    InfoPanel() = default;
    InfoPanel(const InfoPanel&) = delete;
    InfoPanel& operator=(const InfoPanel&) = delete;
    ~InfoPanel();

    // Fills the panel for the thing that `kind` and `index` name; `reset` first clears
    // every highlight and shown index. Errors are reported and what was drawn stays.
    void refresh(Img& img, Sysinfo& sysinfo, SpArr& sparr, int index, const std::string& kind, bool reset,
                 const std::string& layer);
    // Refreshes, cancels any close request and, when the panel is hidden, slides it in.
    void open(Img& img, Sysinfo& sysinfo, SpArr& sparr, int index, const std::string& kind = "mob",
              bool reset = false, const std::string& layer = "UIinfostage");
    // Hides the panel at once, clears what it showed and the highlights, and plays
    // the panel's sound.
    void close();
    // Hides the panel at once and forgets what it showed, with no sound and no redraw
    // of the board: what a battle that begins does with the last battle's panel.
    void dismiss();

    State state() const;
    void clearShown();

private:
    struct Tables {
        Img* img;
        Sysinfo* sysinfo;
        SpArr* sparr;
    };

    void attachListeners();
    void detachListeners();
    void onTouch(platform::Event& event);

    Tables tables_{};
    std::string layerName_;
    std::shared_ptr<platform::Container> layer_;
    std::shared_ptr<platform::DisplayObject> stageLayer_;
    std::shared_ptr<platform::DisplayObject> closeButton_;
    bool listening_ = false;
    platform::ListenerId touchListener_ = 0;
    platform::ListenerId frameListener_ = 0;
    platform::ListenerId closeListener_ = 0;
    platform::Point touchStart_;
};

}  // namespace game
