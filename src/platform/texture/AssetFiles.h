#pragma once

#include <string>
#include <utility>
#include <vector>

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
};

}  // namespace platform
