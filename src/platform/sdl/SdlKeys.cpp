/*
 * Maps SDL key codes to the game's, by arithmetic for letters and digits and by a table for the
 * rest.
 */
#include "platform/sdl/SdlKeys.h"

#include "platform/app/KeyCodes.h"

namespace platform {

std::optional<int> SdlKeys::toKeyCode(SDL_Keycode key) {
    // SDL numbers letter keys by their lowercase characters, the game by uppercase: SDLK_c is 2
    // past SDLK_a and gives 'C', 67.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<int>('A' + (key - SDLK_a));
    // Digit keys already carry their character's value, so SDLK_7 passes through as 55.
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<int>(key);
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCodes::Back;
        case SDLK_BACKSPACE:
            return KeyCodes::Backspace;
        case SDLK_TAB:
            return KeyCodes::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCodes::Enter;
        case SDLK_SPACE:
            return KeyCodes::Space;
        case SDLK_LEFT:
            return KeyCodes::Left;
        case SDLK_UP:
            return KeyCodes::Up;
        case SDLK_RIGHT:
            return KeyCodes::Right;
        case SDLK_DOWN:
            return KeyCodes::Down;
        case SDLK_DELETE:
            return KeyCodes::Delete;
        default:
            return std::nullopt;
    }
}

}  // namespace platform
