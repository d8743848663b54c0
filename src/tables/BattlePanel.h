#pragma once

namespace game {

// A battle panel that other steps may ask to close: setting the flag closes it at its
// next frame check, and does nothing while it is closed.
struct BattlePanel {
    bool closeRequested = false;
};

}  // namespace game
