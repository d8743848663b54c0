#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Finds the game's TrueType fonts on this machine: DejaVu Sans for Latin text,
// WenQuanYi Micro Hei for Chinese and Symbola for the placeholders' symbols. A setting
// wins, then the environment (UMBRAFOLD_FONT_LATIN, UMBRAFOLD_FONT_CJK,
// UMBRAFOLD_FONT_SYMBOL), then the usual font folders.
class FontLocator {
public:
    using Environment = std::function<const char*(const char*)>;

    struct Fonts {
        std::string latin;  // empty when none was found
        std::string cjk;
        std::string symbol;
    };

    // `folders` are searched, nested folders too, when no setting or variable names
    // an existing file; by default the system's and the user's font folders.
    explicit FontLocator(Environment environment = ::getenv, std::vector<std::string> folders = defaultFolders());

    Fonts locate(const std::string& latinSetting, const std::string& cjkSetting) const;

    static std::vector<std::string> defaultFolders();

private:
    std::string find(const std::string& setting, const char* variable, const std::vector<std::string>& fileNames) const;

    Environment environment_;
    std::vector<std::string> folders_;
};

}  // namespace platform
