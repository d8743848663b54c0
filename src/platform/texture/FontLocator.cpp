/*
 * Resolves three font paths independently, trying cheap explicit sources before walking the disk.
 * locate gives find the setting, variable and acceptable file names of a font; find returns the
 * first candidate that is an existing file, calling searchFolder only after the setting and the
 * variable have failed. A font not found comes back as an empty path, not as an error.
 */
#include "platform/texture/FontLocator.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

// The error code keeps a missing or unreadable path from throwing; it simply counts as no file.
bool isFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// Depth-first through one font folder; unreadable subfolders are skipped.
std::string searchFolder(const std::string& folder, const std::string& fileName) {
    std::error_code error;
    const auto options = std::filesystem::directory_options::skip_permission_denied;
    // A folder that does not exist sets `error` at once, so the loop is skipped. Advancing with
    // increment(error) instead of ++ keeps later failures from throwing too; they end the search
    // of this folder.
    for (std::filesystem::recursive_directory_iterator it(folder, options, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().filename() == fileName && isFile(it->path().string())) return it->path().string();
    }
    return {};
}

}  // namespace

FontLocator::FontLocator(Environment environment, std::vector<std::string> folders)
    : environment_(std::move(environment)), folders_(std::move(folders)) {}

std::vector<std::string> FontLocator::defaultFolders() {
    std::vector<std::string> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME"); home && *home) {
        folders.push_back(std::string(home) + "/.local/share/fonts");
        folders.push_back(std::string(home) + "/.fonts");
    }
    return folders;
}

FontLocator::Fonts FontLocator::locate(const std::string& latinSetting, const std::string& cjkSetting) const {
    return {find(latinSetting, "UMBRAFOLD_FONT_LATIN", {"DejaVuSans.ttf"}),
            find(cjkSetting, "UMBRAFOLD_FONT_CJK", {"wqy-microhei.ttc", "wqy-microhei.ttf"}),
            find("", "UMBRAFOLD_FONT_SYMBOL", {"Symbola_hint.ttf", "Symbola.ttf"})};
}

std::string FontLocator::find(const std::string& setting, const char* variable,
                              const std::vector<std::string>& fileNames) const {
    if (isFile(setting)) return setting;
    // A variable that names no existing file falls through to the folders, as a bad setting falls
    // through to the variable.
    if (const char* value = environment_ ? environment_(variable) : nullptr; value && isFile(value)) return value;
    // Folder order outranks name order: the second file name in the first folder wins over the
    // first name in the second folder.
    for (const std::string& folder : folders_) {
        for (const std::string& fileName : fileNames) {
            if (std::string found = searchFolder(folder, fileName); !found.empty()) return found;
        }
    }
    return {};
}

}  // namespace platform
