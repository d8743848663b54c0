#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/HostSettings.h"

namespace game {

// What the command line asks of a run of the game.
struct LaunchOptions {
    platform::HostSettings host;        // --size, --lang, --mute, --data-dir, --assets
    int buildTarget = 0;                // --target 0|1|2
    std::optional<std::uint64_t> seed;  // --seed N; none: a fresh seed every run
    bool headless = false;              // --headless
    std::string scriptFile;             // --script FILE, with --headless
    bool help = false;                  // --help

    static const char* usage();
    // The options, or the reason the arguments cannot be used in `error`.
    static std::optional<LaunchOptions> parse(const std::vector<std::string>& arguments, std::string& error);
};

}  // namespace game
