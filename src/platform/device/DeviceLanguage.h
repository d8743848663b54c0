#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The device language in the form the game compares, "zh-CN", "en-US", "fr": a
// lower-case language, then the upper-case region when there is one.
class DeviceLanguage {
public:
    using Environment = std::function<const char*(const char*)>;
    static constexpr const char* kFallback = "en-US";

    // Reads a code given on the command line ("zh-CN", "zh_TW", "en") or a POSIX
    // locale ("zh_CN.UTF-8", "de_DE@euro"). "C", "POSIX" and anything that is no
    // language code give nothing. A bare "zh" means simplified Chinese, "zh-CN".
    static std::optional<std::string> normalise(std::string_view code);

    // The flag when it reads as a language, else the locale of LC_ALL, LC_MESSAGES
    // or LANG (the first one set, as the C library reads them), else en-US.
    static std::string detect(const std::string& flag, const Environment& environment);
};

}  // namespace platform
