#pragma once

namespace game {

// The short sounds of the menu screens.
struct MenuSounds {
    static constexpr const char* open = "res/sound/open.mp3";    // a screen opens or closes, a page turns
    static constexpr const char* click = "res/sound/click.mp3";  // a choice on a screen
    static constexpr const char* error = "res/sound/error.mp3";  // a choice that is not open yet
};

}  // namespace game
