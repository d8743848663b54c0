#include "data/BigInt.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

namespace game {

namespace {

// The code table. A number's 64-bit double pattern is cut into eight bytes, most
// significant first; each byte is shifted by its position and written as two
// letters, one from each alphabet. The shift keeps equal bytes from showing the same
// code at every position, so small values don't read as a run of one string.
constexpr std::string_view kHigh = "QmZrTaKxBeWuNiHo";
constexpr std::string_view kLow = "pLdVcYgSjFtRkMvE";
constexpr std::array<std::uint8_t, BigInt::kStrings> kShift = {0x5B, 0xC2, 0x17, 0x9E, 0x63, 0x2D, 0xF4, 0x88};

int letterIndex(std::string_view alphabet, char c) {
    auto at = alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string codeOf(std::uint8_t byte, int position) {
    auto shifted = static_cast<std::uint8_t>(byte + kShift[position]);
    return {kHigh[shifted >> 4], kLow[shifted & 0x0F]};
}

// The byte a code stands for at a position, or -1 when it is no code of the table.
int byteOf(const core::Value& code, int position) {
    if (!code.isText()) return -1;
    const std::string& text = code.asText();
    if (text.size() != 2) return -1;
    int high = letterIndex(kHigh, text[0]);
    int low = letterIndex(kLow, text[1]);
    if (high < 0 || low < 0) return -1;
    return static_cast<std::uint8_t>((high << 4 | low) - kShift[position]);
}

bool decode(const core::Value& encoded, double& out) {
    if (!encoded.isArray() || encoded.length() != BigInt::kStrings) return false;
    std::uint64_t bits = 0;
    for (int i = 0; i < BigInt::kStrings; ++i) {
        int byte = byteOf(encoded.get(i), i);
        if (byte < 0) return false;
        bits = bits << 8 | static_cast<std::uint64_t>(byte);
    }
    out = std::bit_cast<double>(bits);
    return true;
}

}  // namespace

bool BigInt::isEncoded(const core::Value& value) const {
    double ignored = 0;
    return decode(value, ignored);
}

double BigInt::plain(const core::Value& value) const {
    if (value.isArray()) {
        double decoded = 0;
        return decode(value, decoded) ? decoded : 0;
    }
    if (!value.isPresent()) return 0;
    return value.toNumber();
}

double BigInt::ButtontoUse(const core::Value& encoded) const { return plain(encoded); }

core::Value BigInt::TakeButton(const core::Value& number) const {
    double value = plain(number);
    if (value == 0) value = 0;  // one code for zero: -0 reads back as 0
    auto bits = std::bit_cast<std::uint64_t>(value);
    core::Value encoded = core::Value::array(kStrings);
    for (int i = 0; i < kStrings; ++i) {
        auto byte = static_cast<std::uint8_t>(bits >> (8 * (kStrings - 1 - i)));
        encoded.set(i, core::Value(codeOf(byte, i)));
    }
    return encoded;
}

double BigInt::O0OO(const core::Value& a, const core::Value& b) const { return plain(a) + plain(b); }

double BigInt::reduce(const core::Value& a, const core::Value& b) const { return plain(a) - plain(b); }

double BigInt::multiply(const core::Value& a, const core::Value& b) const { return plain(a) * plain(b); }

double BigInt::division(const core::Value& a, const core::Value& b) const { return plain(a) / plain(b); }

}  // namespace game
