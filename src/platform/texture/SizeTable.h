#pragma once

#include <string>
#include <string_view>

#include "core/GameError.h"
#include "platform/texture/NameKeys.h"

namespace platform {

// The part of a picture that its placeholder panel and words take, from its top-left
// corner: a picture that the game partly covers with another (a star row, a number)
// keeps clear of it. Empty: the whole picture.
struct WordsBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width == 0 || height == 0; }
    bool operator==(const WordsBox&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    WordsBox words{};
    bool operator==(const Size&) const = default;
};

// Placeholder sizes by texture name, read from the text files of `assets/sizes/`
// in name order (the format is described at the top of common.txt), keyed as NameKeys
// says; without a default of the table's own, kBuiltInDefault.
class SizeTable {
public:
    static constexpr Size kBuiltInDefault{48, 48};

    // Lines that cannot be read are reported with their number and skipped.
    static SizeTable parse(std::string_view text, const core::ErrorSink& report);
    // A missing or unreadable file is reported and gives an empty table.
    static SizeTable load(const std::string& path, const core::ErrorSink& report);

    Size lookup(std::string_view name) const;

private:
    void parseInto(std::string_view text, const core::ErrorSink& report);

    NameKeys<Size> sizes_;
};

}  // namespace platform
