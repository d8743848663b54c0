/*
 * Turns lines of text into looks stored by key. load takes file texts from AssetFiles and feeds
 * them to one table; parseInto splits a text into keyed lines, and readLook converts the fields of
 * a line or refuses the line whole. A refused line costs a report and leaves the table as it was,
 * so the remaining lines still count. Files and lines share one set of keys, so their order
 * decides which of two equal keys stays.
 */
#include "platform/texture/LookTable.h"

#include <array>
#include <sstream>
#include <utility>

#include "platform/store/PosixFileSystem.h"
#include "platform/texture/AssetFiles.h"

namespace platform {

namespace {

// The words are matched exactly, case included. The message in parseInto lists them again, so a
// new shape belongs in both places.
constexpr std::array<std::pair<std::string_view, Silhouette>, 7> kShapes = {{
    {"round", Silhouette::Round},
    {"shield", Silhouette::Shield},
    {"arch", Silhouette::Arch},
    {"gable", Silhouette::Gable},
    {"block", Silhouette::Block},
    {"badge", Silhouette::Badge},
    {"tile", Silhouette::Tile},
}};

std::optional<Silhouette> shapeNamed(std::string_view name) {
    for (const auto& [word, shape] : kShapes) {
        if (word == name) return shape;
    }
    return std::nullopt;
}

// Hexadecimal RRGGBB, or RRGGBBAA for a see-through colour.
std::optional<Rgba> colourOf(std::string_view digits) {
    // Eight digits fill the 32 bits exactly, so the sum below cannot overflow.
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::uint32_t rgb = 0;
    for (char c : digits) {
        int value = -1;
        if (c >= '0' && c <= '9') value = c - '0';
        if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
        if (value < 0) return std::nullopt;
        rgb = rgb * 16 + static_cast<std::uint32_t>(value);
    }
    // Adds full opacity so that both lengths unpack alike: "FF8000" becomes FF8000FF, that is red
    // 255, green 128, blue 0, alpha 255.
    if (digits.size() == 6) rgb = rgb << 8 | 0xFF;
    return Rgba{static_cast<std::uint8_t>(rgb >> 24), static_cast<std::uint8_t>(rgb >> 16),
                static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

// FILL or FILL/RIM.
bool readColours(const std::string& field, Look& look) {
    const auto slash = field.find('/');
    // Without a slash the length is npos and the whole field is the fill.
    const auto fill = colourOf(std::string_view(field).substr(0, slash));
    if (!fill) return false;
    look.fill = *fill;
    if (slash == std::string::npos) return true;
    look.rim = colourOf(std::string_view(field).substr(slash + 1));
    // A slash promises a rim: "336699/" leaves no digits after it and is refused.
    return look.rim.has_value();
}

// Fields are read by position, so a crown can only follow a caption field: "round 336699 A n
// crown" is crowned, while in "round 336699 A crown" the last word is taken as the caption.
std::optional<Look> readLook(std::istringstream& fields) {
    std::string shape, colours, symbol, caption, crown, extra;
    if (!(fields >> shape >> colours >> symbol)) return std::nullopt;
    Look look;
    const auto silhouette = shapeNamed(shape);
    if (!silhouette || !readColours(colours, look)) return std::nullopt;
    look.shape = *silhouette;
    if (symbol != "-") look.symbol = symbol;
    // With no caption field the look keeps its defaults, captioned with the picture's own words;
    // "-" turns the caption off.
    if (fields >> caption) {
        look.captioned = caption != "-";
        if (look.captioned) look.captionFrom = caption;
    }
    if (fields >> crown) {
        if (crown != "crown") return std::nullopt;
        look.crowned = true;
    }
    // A leftover word refuses the line, so a typing slip is reported instead of being ignored.
    if (fields >> extra) return std::nullopt;
    return look;
}

}  // namespace

LookTable LookTable::parse(std::string_view text, const core::ErrorSink& report) {
    LookTable table;
    table.parseInto(text, report);
    return table;
}

void LookTable::parseInto(std::string_view text, const core::ErrorSink& report) {
    AssetFiles::eachEntry(text, [&](int number, const std::string& line, const std::string& key,
                                    std::istringstream& fields) {
        if (auto look = readLook(fields)) {
            // Setting a key again replaces its look, so a later line, or a later file in name
            // order, wins.
            looks_.set(key, std::move(*look));
        } else if (report) {
            report("looks line " + std::to_string(number) +
                   ": expected KEY SHAPE FILL[/RIM] SYMBOL [CAPTION [crown]] (shapes round, shield, arch, gable, "
                   "block, badge, tile; colours RRGGBB or RRGGBBAA), got '" + line + "'");
        }
    });
}

LookTable LookTable::load(const std::string& path, const core::ErrorSink& report) {
    try {
        LookTable table;
        // All files are read before the first is parsed, so a read failure leaves no half-filled
        // table. The sink passed on puts the file's name before the line number.
        AssetFiles::parseEach(path, report, [&](std::string_view text, const core::ErrorSink& sink) {
            table.parseInto(text, sink);
        });
        return table;
    } catch (const FileSystemError&) {
        if (report) report("no look table at " + path + "; every placeholder is a plain panel");
        return LookTable{};
    }
}

}  // namespace platform
