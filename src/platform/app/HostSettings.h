#pragma once

#include <optional>
#include <string>

namespace platform {

// How the game's host is set up, from the command line: the window, the device
// language, sound, where assets, fonts and saves are.
struct HostSettings {
    static constexpr int kDefaultWidth = 540;   // a portrait phone screen
    static constexpr int kDefaultHeight = 960;

    int width = kDefaultWidth;
    int height = kDefaultHeight;
    std::string language;      // --lang; empty: the system locale
    bool mute = false;         // --mute
    std::string assetsFolder;  // --assets; empty: found at run time
    std::string dataFolder;    // --data-dir; empty: the user's data folder
    std::string server;        // --server; empty: no server, the gift code is not available
    double serverTimeoutSeconds = 5;
    std::string latinFont;     // empty: UMBRAFOLD_FONT_LATIN or the font folders
    std::string cjkFont;       // empty: UMBRAFOLD_FONT_CJK or the font folders

    struct Size {
        int width;
        int height;
    };
    // "540x960": both sides whole numbers from 1 to 8192.
    static std::optional<Size> parseSize(const std::string& text);
};

}  // namespace platform
