#pragma once

#include <SDL.h>

#include <optional>

namespace platform {

// SDL's keys as the game's key codes (KeyCodes.h); keys the game has no code for
// give nothing.
class SdlKeys {
public:
    static std::optional<int> toKeyCode(SDL_Keycode key);
};

}  // namespace platform
