#pragma once

#include <string>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Point.h"
#include "tables/Screen.h"
#include "ui/ButtonBindings.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The information panel at the bottom of the battle screen, a screen on the stack. It
// rises from below when it opens, hands every tap that began on it to the battle flow's
// panel input while it rests open, and vanishes at once when its close button or the
// back key is pressed, or at the first frame after someone asked it to close. Code
// elsewhere closes it only through `closeRequested`.
class InfoPanel : public Screen {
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

    // Fills the panel for the thing that `kind` and `index` name; `reset` first clears
    // every highlight and shown index. Errors are reported and what was drawn stays.
    void refresh(Img& img, Sysinfo& sysinfo, SpArr& sparr, int index, const std::string& kind, bool reset,
                 const std::string& layer);
    // Refreshes, cancels any close request and, when the panel is hidden, opens it
    // through the screen stack.
    void open(Img& img, Sysinfo& sysinfo, SpArr& sparr, int index, const std::string& kind = "mob",
              bool reset = false, const std::string& layer = "UIinfostage");
    // Hides the open panel at once, clears what it showed and the highlights, and plays
    // the panel's sound; nothing unless it rests open.
    void close();
    // Hides the panel at once and forgets what it showed, with no sound and no redraw
    // of the board, whether it rests or slides: what a battle that begins or is left does
    // with the panel.
    void dismiss();

    State state() const;
    void clearShown();

    void bind(SpArr& sparr, Sysinfo& sysinfo, Img& img) override;
    void unbind() override { bindings_.clear(); }
    // It rises by its backdrop's height, keeps its alpha, and does not slide away.
    ScreenSlide::Look look(const Sysinfo& sysinfo, const Img& img) const override;

private:
    struct Tables {
        Img* img;
        Sysinfo* sysinfo;
        SpArr* sparr;
    };

    void onTouch(platform::Event& event);

    Tables tables_{};  // of the latest opening
    std::string layerName_;
    ButtonBindings bindings_;
    platform::Point touchStart_;
};

}  // namespace game
