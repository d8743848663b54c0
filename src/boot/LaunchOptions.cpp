/*
 * Turns the command line into a set of options in one pass from left to right. Each argument is
 * tried as a switch, then as a flag whose value is the next argument; the first that fits neither,
 * or has a bad value, ends the parse with a reason in the caller's error text. The helpers fill
 * the options in place, so a repeated flag keeps its last value. The rule that ties two options
 * together is checked after the loop, which lets them come in either order.
 */
#include "boot/LaunchOptions.h"

#include <charconv>
#include <string_view>

#include "platform/net/HttpTextLoader.h"

namespace game {

namespace {

// The number must fill the whole text: "2x" stops early and " 2" does not start, so both fail. A
// minus sign fails for an unsigned type, and a number too large for the type is refused.
template <class T>
bool readWhole(const std::string& text, T& value) {
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    return problem == std::errc() && end == text.data() + text.size() && !text.empty();
}

// A new flag needs an entry here and a branch in applyValue. Without the entry it is unknown;
// without the branch its value is swallowed with no effect.
constexpr std::string_view kValueFlags[] = {"--data-dir", "--lang",   "--server", "--script",
                                           "--assets",   "--size",   "--target", "--seed"};

// The game is portrait and scales by its width / 360: below one screen pixel a design
// pixel its smallest words no longer read, and a screen shorter than the design's
// 640 would cut the panels.
constexpr int kMinWidth = 360;
constexpr int kMinHeight = 640;

bool takesValue(const std::string& flag) {
    for (std::string_view known : kValueFlags) {
        if (flag == known) return true;
    }
    return false;
}

bool applySwitch(LaunchOptions& options, const std::string& flag) {
    if (flag == "--mute") options.host.mute = true;
    else if (flag == "--headless") options.headless = true;
    else if (flag == "--help" || flag == "-h") options.help = true;
    else return false;
    return true;
}

// False with `error` set when the text does not fit the flag.
bool applyValue(LaunchOptions& options, const std::string& flag, const std::string& text, std::string& error) {
    if (flag == "--data-dir") options.host.dataFolder = text;
    else if (flag == "--lang") options.host.language = text;
    else if (flag == "--server") {
        if (platform::HttpTextLoader::isServerAddress(text)) options.host.server = text;
        else error = "--server wants http://host[:port] or https://..., with no path, not \"" + text + "\"";
    }
    else if (flag == "--script") options.scriptFile = text;
    else if (flag == "--assets") options.host.assetsFolder = text;
    else if (flag == "--size") {
        // The first failing test gives the reason: 960x540 is wider than tall, 540x600 is too low
        // because 600 is under 640, and 360x640 just passes.
        const auto size = platform::HostSettings::parseSize(text);
        if (!size) error = "--size wants WIDTHxHEIGHT, such as 540x960, not \"" + text + "\"";
        else if (size->width > size->height) error = "--size " + text + " is wider than tall: the game is portrait only";
        else if (size->width < kMinWidth || size->height < kMinHeight) {
            error = "--size " + text + " is too small to read: at least " + std::to_string(kMinWidth) + "x" +
                    std::to_string(kMinHeight);
        } else options.host.width = size->width, options.host.height = size->height;
    } else if (flag == "--target") {
        int target = -1;
        if (readWhole(text, target) && target >= 0 && target <= 2) options.buildTarget = target;
        else error = "--target wants 0, 1 or 2, not \"" + text + "\"";
    } else if (flag == "--seed") {
        std::uint64_t seed = 0;
        if (!readWhole(text, seed)) error = "--seed wants a whole number, not \"" + text + "\"";
        else options.seed = seed;
    }
    // This works because parse clears the text before its loop; an old message would make a good
    // value fail.
    return error.empty();
}

}  // namespace

const char* LaunchOptions::usage() {
    return "usage: umbrafold [--data-dir DIR] [--size WxH] [--lang CODE] [--target 0|1|2] [--seed N]\n"
           "                 [--mute] [--server URL] [--assets DIR] [--headless --script FILE]\n";
}

std::optional<LaunchOptions> LaunchOptions::parse(const std::vector<std::string>& arguments, std::string& error) {
    LaunchOptions options;
    error.clear();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (applySwitch(options, flag)) continue;
        if (!takesValue(flag)) {
            error = "unknown option \"" + flag + "\"";
            return std::nullopt;
        }
        // A flag where the value should be means the value was left out.
        if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--")) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        // Stepping the index here keeps the loop from reading the value as a flag. A single dash
        // passes the test above, so "--target -1" fails here, on its range.
        if (!applyValue(options, flag, arguments[++i], error)) return std::nullopt;
    }
    // The sides differ when just one of the two options is given; an empty script name counts as
    // none. Help lifts this rule, but not the errors found in the loop.
    if (!options.help && options.headless != !options.scriptFile.empty()) {
        error = options.headless ? "--headless needs --script FILE" : "--script needs --headless";
        return std::nullopt;
    }
    return options;
}

}  // namespace game
