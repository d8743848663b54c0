#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameError.h"

namespace platform {

// Reads a table of the assets folder that may be one file or a folder of files
// (one file a screen keeps the tables easy to edit): every regular file of a
// folder, in name order, skipping hidden files. Throws FileSystemError when the
// path is neither.
class AssetFiles {
public:
    struct File {
        std::string name;  // file name, for messages
        std::string text;
    };
    static std::vector<File> read(const std::string& path);

    // Reads the table at `path` and hands each file's text to `parse`, with a sink that
    // names the file before each of its reports. Throws as read does.
    using Parse = std::function<void(std::string_view text, const core::ErrorSink& report)>;
    static void parseEach(const std::string& path, const core::ErrorSink& report, const Parse& parse);

    // The keyed lines of a table's text: '#' starts a comment and blank lines are
    // skipped; each other line goes to `entry` with its number, its text without the
    // comment, its first word and the rest of its fields.
    using Entry = std::function<void(int number, const std::string& line, const std::string& key,
                                     std::istringstream& fields)>;
    static void eachEntry(std::string_view text, const Entry& entry);
};

}  // namespace platform
