#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/GameError.h"

namespace platform {

// The folder of the size table, the text tables and the optional picture and sound
// files. Paths inside it come from game data, so they are checked before any file
// is touched: nothing can reach outside the folder.
class AssetFolder {
public:
    explicit AssetFolder(std::filesystem::path root) : root_(std::move(root)) {}

    // The folder given by flag or setting when it exists, else "assets" next to the
    // executable, else the source tree's. A given folder that is missing is reported.
    static AssetFolder locate(const std::string& setting, const core::ErrorSink& report);

    const std::filesystem::path& root() const { return root_; }

    // `relative` is a path such as "res/sound/click.mp3": segments of letters,
    // digits and "._+-" joined by '/', none of them "." or "..". Anything else
    // (absolute paths, backslashes, empty segments) throws core::GameError.
    std::filesystem::path resolve(std::string_view relative) const;
    static void checkRelative(std::string_view relative);

private:
    std::filesystem::path root_;
};

}  // namespace platform
