#include "platform/texture/SizeTable.h"

#include <sstream>

#include "platform/store/PosixFileSystem.h"
#include "platform/texture/AssetFiles.h"

namespace platform {

namespace {

constexpr int kMaxSide = 4096;

bool readSide(std::istringstream& in, int& side) {
    return static_cast<bool>(in >> side) && side >= 1 && side <= kMaxSide;
}

// The optional words' box: nothing more on the line, or four numbers that stay
// inside the picture.
bool readWordsBox(std::istringstream& in, Size& size) {
    if ((in >> std::ws).eof()) return true;
    WordsBox& box = size.words;
    std::string extra;
    if (!(in >> box.left >> box.top) || !readSide(in, box.width) || !readSide(in, box.height) || (in >> extra)) {
        return false;
    }
    return box.left >= 0 && box.top >= 0 && box.left + box.width <= size.width && box.top + box.height <= size.height;
}

}  // namespace

SizeTable SizeTable::parse(std::string_view text, const core::ErrorSink& report) {
    SizeTable table;
    table.parseInto(text, report);
    return table;
}

void SizeTable::parseInto(std::string_view text, const core::ErrorSink& report) {
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        std::string key;
        if (!(fields >> key)) continue;
        Size size;
        if (!readSide(fields, size.width) || !readSide(fields, size.height) || !readWordsBox(fields, size)) {
            if (report) {
                report("sizes line " + std::to_string(number) +
                       ": expected KEY WIDTH HEIGHT (1 to 4096) and, optionally, the words' box LEFT TOP WIDTH HEIGHT "
                       "inside the picture, got '" + line + "'");
            }
            continue;
        }
        if (key == "*") {
            default_ = size;
        } else if (key.back() == '*') {
            prefixes_[key.substr(0, key.size() - 1)] = size;
        } else {
            names_[key] = size;
        }
    }
}

SizeTable SizeTable::load(const std::string& path, const core::ErrorSink& report) {
    try {
        SizeTable table;
        for (const auto& file : AssetFiles::read(path)) {
            table.parseInto(file.text, [&](const std::string& message) {
                if (report) report(file.name + ": " + message);
            });
        }
        return table;
    } catch (const FileSystemError&) {
        if (report) report("no size table at " + path + "; every placeholder is 48 x 48");
        return SizeTable{};
    }
}

Size SizeTable::lookup(std::string_view name) const {
    if (auto it = names_.find(name); it != names_.end()) return it->second;
    for (std::size_t length = name.size(); length > 0; --length) {
        if (auto it = prefixes_.find(name.substr(0, length)); it != prefixes_.end()) return it->second;
    }
    return default_;
}

}  // namespace platform
