/*
 * Reads a screen size written as width, "x" and height, and gives nothing unless the whole text
 * fits that form.
 */
#include "platform/app/HostSettings.h"

#include <charconv>

namespace platform {

namespace {

constexpr int kMaxSide = 8192;

bool readSide(const char* first, const char* last, int& side) {
    const auto [end, error] = std::from_chars(first, last, side);
    // Requiring `end == last` refuses trailing text: "540x960x2" splits at the first x, and
    // reading "960x2" stops early. A negative number parses but fails the range.
    return error == std::errc() && end == last && first != last && side >= 1 && side <= kMaxSide;
}

}  // namespace

std::optional<HostSettings::Size> HostSettings::parseSize(const std::string& text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    Size size{};
    const char* data = text.data();
    if (!readSide(data, data + x, size.width) || !readSide(data + x + 1, data + text.size(), size.height)) {
        return std::nullopt;
    }
    return size;
}

}  // namespace platform
