/*
 * Picks the assets folder from a setting, the executable's neighbourhood or the source tree, and
 * turns relative names into paths below it. Each name passes a check of its segments before it is
 * joined to the root.
 */
#include "platform/app/AssetFolder.h"

#include <system_error>

namespace platform {

namespace {

// Spelled out in ASCII ranges, so the locale cannot widen the set; backslash, colon and space fall
// outside it.
bool isPathCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '+' || c == '.';
}

bool isFolder(const std::filesystem::path& path) {
    // With an error code the query gives false for a path it cannot read instead of throwing.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::filesystem::path besideExecutable() {
    std::error_code error;
    // This link exists on Linux; where it cannot be read the result is an empty path, which locate
    // passes over.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path() / "assets";
}

}  // namespace

AssetFolder AssetFolder::locate(const std::string& setting, const core::ErrorSink& report) {
    if (!setting.empty()) {
        if (isFolder(setting)) return AssetFolder(setting);
        if (report) report("assets folder " + setting + " does not exist; looking elsewhere");
    }
    if (const std::filesystem::path beside = besideExecutable(); !beside.empty() && isFolder(beside)) {
        return AssetFolder(beside);
    }
    return AssetFolder(UMBRAFOLD_SOURCE_ASSETS);
}

void AssetFolder::checkRelative(std::string_view relative) {
    // Throws every time, so the checks below need no return after it.
    auto refuse = [&](const char* why) {
        throw core::GameError("refused asset path '" + std::string(relative) + "': " + why);
    };
    if (relative.empty() || relative.size() > 255) refuse("empty or too long");
    std::size_t start = 0;
    // The `<=` catches a trailing slash: for "res/" the second round starts at 4, equal to the
    // size, and finds an empty segment. For "res" the next start is 4, past the size of 3, and the
    // loop ends.
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        const std::string_view segment = relative.substr(start, end - start);
        if (segment.empty()) refuse("absolute or with an empty segment");
        if (segment == "." || segment == "..") refuse("'.' and '..' are not allowed");
        for (char c : segment) {
            if (!isPathCharacter(c)) refuse("only letters, digits, '._+-' and '/' are allowed");
        }
        start = end + 1;
    }
}

std::filesystem::path AssetFolder::resolve(std::string_view relative) const {
    // Has to come before the join, because joining an absolute path with `/` would discard the
    // root.
    checkRelative(relative);
    return root_ / std::filesystem::path(relative);
}

}  // namespace platform
