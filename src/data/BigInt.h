#pragma once

#include <string>

#include "core/Value.h"

namespace game {

// The value codec: most numbers the game keeps are held as encoded numbers, arrays of
// eight short code strings, so that a save file shows no plain stats or balances.
// It is obfuscation, not protection.
//
// Every operation takes any of the number forms met in the game (a plain number,
// numeric text such as "2", an encoded number) and never throws: undefined, null and
// anything that is no well-formed encoded number read as 0. The arithmetic works on
// doubles, so whole numbers are exact up to 2^53 in magnitude and quotients keep
// their fraction.
class BigInt {
public:
    static constexpr int kStrings = 8;

    // The plain value of an encoded number; a plain number is returned as it is.
    double ButtontoUse(const core::Value& encoded) const;
    // A new encoded number of that value (an encoded argument is decoded first).
    core::Value TakeButton(const core::Value& number) const;

    // a + b
    double O0OO(const core::Value& a, const core::Value& b) const;
    // a - b, negative when b is greater
    double reduce(const core::Value& a, const core::Value& b) const;
    double multiply(const core::Value& a, const core::Value& b) const;
    // a / b with its fraction (callers test a running divisor before they divide).
    double division(const core::Value& a, const core::Value& b) const;

    // True for an array of eight strings of the code table.
    bool isEncoded(const core::Value& value) const;

private:
    double plain(const core::Value& value) const;
};

}  // namespace game
