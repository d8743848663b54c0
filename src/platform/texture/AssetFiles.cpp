/*
 * Turns an assets path into file texts, and a text into its keyed lines. parseEach takes the files
 * from read and passes their texts to a parser, which can in turn call eachEntry to split them
 * into lines.
 */
#include "platform/texture/AssetFiles.h"

#include <algorithm>
#include <filesystem>

#include "platform/store/PosixFileSystem.h"

namespace platform {

std::vector<AssetFiles::File> AssetFiles::read(const std::string& path) {
    namespace fs = std::filesystem;
    PosixFileSystem files;
    std::error_code error;
    // With an error code the test does not throw: a missing path counts as no directory and goes
    // to readFile like a single file.
    if (!fs::is_directory(path, error)) return {{fs::path(path).filename().string(), files.readFile(path)}};
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(path, error)) {
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && !name.starts_with('.')) paths.push_back(entry.path());
    }
    if (error) throw FileSystemError("cannot list " + path + ": " + error.message());
    // Directory iteration has no set order; sorting keeps the result the same on every machine,
    // which matters when a later entry replaces an earlier one.
    std::sort(paths.begin(), paths.end());
    std::vector<File> out;
    for (const auto& file : paths) out.push_back({file.filename().string(), files.readFile(file.string())});
    return out;
}

void AssetFiles::parseEach(const std::string& path, const core::ErrorSink& report, const Parse& parse) {
    for (const auto& file : read(path)) {
        parse(file.text, [&](const std::string& message) {
            if (report) report(file.name + ": " + message);
        });
    }
}

void AssetFiles::eachEntry(std::string_view text, const Entry& entry) {
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // The cut is made anywhere in the line, even inside a word: "a b#c" becomes "a b".
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        std::string key;
        if (fields >> key) entry(number, line, key, fields);
    }
}

}  // namespace platform
