/*
 * Builds a map from picture names to their words out of tab-separated lines. load() lets
 * parseInto() add text after text to one map, so a name repeated in a later text is noticed just
 * like one repeated within a text. Escapes are resolved while reading, so lookup() returns
 * finished words.
 */
#include "platform/texture/TextTable.h"

#include <sstream>

#include "platform/store/PosixFileSystem.h"
#include "platform/texture/AssetFiles.h"

namespace platform {

namespace {

std::string unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash before any other character, or at the very end, is kept as it is. A pair is
        // consumed together, so two backslashes followed by an n give one backslash and an n, not
        // a line break.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
            out.push_back(text[i + 1] == 'n' ? '\n' : '\\');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace

TextTable TextTable::parse(std::string_view text, const core::ErrorSink& report) {
    TextTable table;
    table.parseInto(text, report);
    return table;
}

void TextTable::parseInto(std::string_view text, const core::ErrorSink& report) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first line's name or hide its leading '#'.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        const auto tab = line.find('\t');
        // Only the first tab separates; later ones stay in the text. An empty name is refused, but
        // an empty text is kept, and lookup() then returns an empty string, not nullopt.
        if (tab == std::string::npos || tab == 0) {
            if (report) report("text line " + std::to_string(number) + ": expected NAME<TAB>TEXT, got '" + line + "'");
            continue;
        }
        std::string name = line.substr(0, tab);
        if (texts_.contains(name) && report) {
            report("text line " + std::to_string(number) + ": '" + name + "' given again; the later text is used");
        }
        texts_[std::move(name)] = unescape(std::string_view(line).substr(tab + 1));
    }
}

TextTable TextTable::load(const std::string& path, const core::ErrorSink& report) {
    try {
        TextTable table;
        AssetFiles::parseEach(path, report, [&](std::string_view text, const core::ErrorSink& sink) {
            table.parseInto(text, sink);
        });
        return table;
    } catch (const FileSystemError&) {
        if (report) report("no text table at " + path + "; text pictures are plain panels");
        return TextTable{};
    }
}

std::optional<std::string> TextTable::lookup(std::string_view name) const {
    if (auto it = texts_.find(name); it != texts_.end()) return it->second;
    return std::nullopt;
}

}  // namespace platform
