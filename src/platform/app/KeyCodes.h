#pragma once

namespace platform {

// Key codes as the game's runtime numbers them: letters are their upper-case
// character, digits their character, and the phone's back key has a code of its own
// (Escape on the desktop).
struct KeyCodes {
    static constexpr int Back = 0x01000016;
    static constexpr int Backspace = 8;
    static constexpr int Tab = 9;
    static constexpr int Enter = 13;
    static constexpr int Space = 32;
    static constexpr int Left = 37;
    static constexpr int Up = 38;
    static constexpr int Right = 39;
    static constexpr int Down = 40;
    static constexpr int Delete = 46;
};

}  // namespace platform
