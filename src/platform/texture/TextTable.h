#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameError.h"

namespace platform {

// The words of the text pictures in one language, read from the files of
// `assets/text/eng/` or `assets/text/chn/` in name order: one `name<TAB>text` a line, UTF-8; blank lines and lines
// starting with '#' are skipped; in the text, "\n" breaks the line and "\\" is a
// backslash. A name given twice keeps its last text, and the repeat is reported.
class TextTable {
public:
    static TextTable parse(std::string_view text, const core::ErrorSink& report);
    // A missing file is reported and gives an empty table.
    static TextTable load(const std::string& path, const core::ErrorSink& report);

    std::optional<std::string> lookup(std::string_view name) const;

private:
    void parseInto(std::string_view text, const core::ErrorSink& report);

    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace platform
