#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/GameError.h"
#include "platform/texture/NameKeys.h"
#include "platform/texture/PixelPainter.h"

namespace platform {

// How a placeholder shows what its picture stands for: a silhouette in a colour, a
// symbol on it and a caption.
struct Look {
    Silhouette shape = Silhouette::Badge;
    Rgba fill;
    std::optional<Rgba> rim;  // none: a lighter shade of the fill
    std::string symbol;       // UTF-8; empty: none
    bool captioned = true;
    // The letters that, after the picture's name, name the text picture whose words
    // are the caption ("n": "mob004n"); empty: the picture's own words.
    std::string captionFrom;
    // A boss, whose crown the board sets at the picture's left: its caption is written
    // right of the crown.
    bool crowned = false;
    bool operator==(const Look&) const = default;
};

// Looks by texture name, read from the text files of `assets/looks/` in name order
// (the format is described at the top of common.txt) and keyed as NameKeys says.
// A picture without a look is a plain panel of its family.
class LookTable {
public:
    // Lines that cannot be read are reported with their number and skipped.
    static LookTable parse(std::string_view text, const core::ErrorSink& report);
    // A missing table is reported and gives an empty one.
    static LookTable load(const std::string& path, const core::ErrorSink& report);

    const Look* lookup(std::string_view name) const { return looks_.find(name); }
    // Only a look given for exactly this key, never a family's or the default.
    const Look* lookupExact(std::string_view key) const { return looks_.findExact(key); }

private:
    void parseInto(std::string_view text, const core::ErrorSink& report);

    NameKeys<Look> looks_;
};

}  // namespace platform
