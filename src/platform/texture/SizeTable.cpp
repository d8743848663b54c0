/*
 * Reads lines of a key, a width, a height and an optional words' box into a table of sizes, and
 * answers lookups from it. parse() and load() both go through parseInto(), which adds to what the
 * table already holds. A bad line costs only itself, whereas a FileSystemError in load() gives up
 * the entries gathered so far.
 */
#include "platform/texture/SizeTable.h"

#include <sstream>

#include "platform/store/PosixFileSystem.h"
#include "platform/texture/AssetFiles.h"

namespace platform {

namespace {

// The message in parseInto() spells this limit out as a number, so the two have to change
// together.
constexpr int kMaxSide = 4096;

bool readSide(std::istringstream& in, int& side) {
    return static_cast<bool>(in >> side) && side >= 1 && side <= kMaxSide;
}

// The optional words' box: nothing more on the line, or four numbers that stay
// inside the picture.
bool readWordsBox(std::istringstream& in, Size& size) {
    // Asks for the end of the line, not for stream failure: reading the height of "64 32" already
    // reaches the end, and skipping blanks from there can set the fail state.
    if ((in >> std::ws).eof()) return true;
    WordsBox& box = size.words;
    std::string extra;
    // The last read has to fail: a fifth number or a stray word after the box refuses the line.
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
    AssetFiles::eachEntry(text, [&](int number, const std::string& line, const std::string& key,
                                    std::istringstream& fields) {
        // Filled in locally, so a line that fails halfway leaves the table untouched.
        Size size;
        if (!readSide(fields, size.width) || !readSide(fields, size.height) || !readWordsBox(fields, size)) {
            if (report) {
                report("sizes line " + std::to_string(number) +
                       ": expected KEY WIDTH HEIGHT (1 to 4096) and, optionally, the words' box LEFT TOP WIDTH HEIGHT "
                       "inside the picture, got '" + line + "'");
            }
            return;
        }
        sizes_.set(key, size);
    });
}

SizeTable SizeTable::load(const std::string& path, const core::ErrorSink& report) {
    try {
        SizeTable table;
        AssetFiles::parseEach(path, report, [&](std::string_view text, const core::ErrorSink& sink) {
            table.parseInto(text, sink);
        });
        return table;
    } catch (const FileSystemError&) {
        if (report) report("no size table at " + path + "; every placeholder is 48 x 48");
        return SizeTable{};
    }
}

Size SizeTable::lookup(std::string_view name) const {
    const Size* size = sizes_.find(name);
    return size ? *size : kBuiltInDefault;
}

}  // namespace platform
