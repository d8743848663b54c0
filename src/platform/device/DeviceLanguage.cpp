/*
 * Reduces language codes and POSIX locale names to one normal form, and chooses the device
 * language from the flag, then the environment, then a fixed fallback.
 */
#include "platform/device/DeviceLanguage.h"

#include <cctype>

namespace platform {

namespace {

bool allLetters(std::string_view text) {
    for (char c : text) {
        // The character functions are undefined for negative values, which a plain char may hold
        // for bytes above 127; hence the cast.
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    }
    // An empty text has no letter to fail on, so it is refused here.
    return !text.empty();
}

bool allDigits(std::string_view text) {
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return !text.empty();
}

// Two letters ("CN") or three digits ("419", Latin America).
bool isRegion(std::string_view text) {
    return (text.size() == 2 && allLetters(text)) || (text.size() == 3 && allDigits(text));
}

std::string withCase(std::string_view text, int (*convert)(int)) {
    std::string out;
    for (char c : text) out.push_back(static_cast<char>(convert(static_cast<unsigned char>(c))));
    return out;
}

}  // namespace

std::optional<std::string> DeviceLanguage::normalise(std::string_view code) {
    // The codeset (".UTF-8") and modifier ("@euro") say nothing of the language.
    code = code.substr(0, code.find_first_of(".@"));
    const auto separator = code.find_first_of("_-");
    // Without a separator the position is npos and the whole code is the language. "zh_CN.UTF-8"
    // has become "zh_CN" by now and splits into "zh" and "CN", giving "zh-CN".
    const std::string_view language = code.substr(0, separator);
    const bool hasRegion = separator != std::string_view::npos;
    const std::string_view region = hasRegion ? code.substr(separator + 1) : std::string_view();

    // The length alone turns away "C" with one letter and "POSIX" with five.
    if (language.size() < 2 || language.size() > 3 || !allLetters(language)) return std::nullopt;
    // Everything after the first separator must be the region, so "zh-Hans-CN" is refused as a
    // whole, not shortened.
    if (hasRegion && !isRegion(region)) return std::nullopt;
    std::string result = withCase(language, std::tolower);
    if (!hasRegion) return result == "zh" ? std::string("zh-CN") : result;
    return result + "-" + withCase(region, std::toupper);
}

std::string DeviceLanguage::detect(const std::string& flag, const Environment& environment) {
    // A flag that is empty or does not read as a language falls through to the environment without
    // a report.
    if (auto fromFlag = normalise(flag)) return *fromFlag;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment ? environment(variable) : nullptr;
        // A variable set to an empty string counts as not set, and the next one is tried.
        if (!value || !*value) continue;
        // The first variable that is set decides, even when it is "C".
        return normalise(value).value_or(kFallback);
    }
    return kFallback;
}

}  // namespace platform
