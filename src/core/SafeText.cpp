/*
 * Turns raw bytes into one readable log line by walking them once from left to right. ASCII goes
 * through the control-character escapes; a higher byte either opens a sequence that
 * sequenceLength() accepts, which is copied whole, or is written alone as a hex escape. After a
 * bad byte the walk moves on by just one, so a valid sequence right behind it is still found.
 */
#include "core/SafeText.h"

namespace core {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void hexEscape(std::string& out, unsigned char byte) {
    out += "\\x";
    // The high four bits pick the first digit and the low four the second: 0x1B gives 1 and 11,
    // written as \x1b.
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

void escapeControl(std::string& out, unsigned char byte) {
    switch (byte) {
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    if (byte < 0x20 || byte == 0x7F) hexEscape(out, byte);
    else out += static_cast<char>(byte);
}

}  // namespace

std::size_t SafeText::sequenceLength(std::string_view s, std::size_t i) {
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    auto follows = [&](std::size_t k) { return k < s.size() && (at(k) & 0xC0) == 0x80; };
    const unsigned char c = at(i);
    if (c >= 0xC2 && c <= 0xDF) return follows(i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!follows(i + 1) || !follows(i + 2)) return 0;
        if (c == 0xE0 && at(i + 1) < 0xA0) return 0;
        if (c == 0xED && at(i + 1) > 0x9F) return 0;
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!follows(i + 1) || !follows(i + 2) || !follows(i + 3)) return 0;
        if (c == 0xF0 && at(i + 1) < 0x90) return 0;
        if (c == 0xF4 && at(i + 1) > 0x8F) return 0;
        return 4;
    }
    return 0;
}

std::string SafeText::of(std::string_view bytes, std::size_t limit) {
    const std::string_view shown = bytes.substr(0, limit);
    std::string out;
    out.reserve(shown.size() + 16);
    for (std::size_t i = 0; i < shown.size();) {
        const auto c = static_cast<unsigned char>(shown[i]);
        if (c < 0x80) {
            escapeControl(out, c);
            ++i;
            continue;
        }
        // Measured within the shown part, so a sequence that the limit cuts in two counts as
        // malformed and its bytes are escaped.
        const std::size_t length = sequenceLength(shown, i);
        if (length == 0) {
            hexEscape(out, c);
            ++i;
        } else {
            out.append(shown.substr(i, length));
            i += length;
        }
    }
    if (bytes.size() > shown.size()) out += "... (" + std::to_string(bytes.size() - shown.size()) + " more bytes)";
    return out;
}

}  // namespace core
