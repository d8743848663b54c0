#pragma once

#include "tables/Screen.h"
#include "tables/ScreenStack.h"

namespace game {

// The battle as a screen on the stack: it shows and hides at once, and while it is
// open the board hears touches and the battle bar its buttons.
class BattleScreen : public Screen {
public:
    static constexpr const char* kLayer = ScreenStack::kBattle;

    // The board of the new battle is built: the player's touches now reach it.
    void bind(SpArr& sparr, Sysinfo& sysinfo, Img& img) override;
    void unbind() override;
    // The battle is left for the menu: its deferred steps stop and touches go.
    static void stop(Sysinfo& sysinfo);
    ScreenSlide::Look look(const Sysinfo&, const Img&) const override { return ScreenSlide::kAtOnce; }

private:
    Sysinfo* sysinfo_ = nullptr;  // of the battle that bound it
};

}  // namespace game
