/*
 * Parses a layout position into a form and an offset in design pixels, and later resolves the two
 * to a screen pixel for a given screen size, element size and scale. Text that does not parse is
 * kept as Unknown for describe to quote, and toScreen puts it at 0.
 */
#include "ui/Position.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/Value.h"

namespace game {

namespace {

// No word is the start of another, so the constructor can stop at the first match whether or not
// its offset reads.
constexpr std::array<std::pair<std::string_view, Position::Form>, 4> kWords{{
    {"center", Position::Form::Center},
    {"right", Position::Form::Right},
    {"bottom", Position::Form::Bottom},
    {"top", Position::Form::Top},
}};

// The signed number after a word: "" is 0, "-40", "+5" and "120" are numbers,
// anything else is not.
bool readOffset(std::string_view rest, double& out) {
    if (rest.empty()) {
        out = 0;
        return true;
    }
    // from_chars takes a minus but no leading plus, so the plus is dropped here; a plus with
    // nothing after it is refused.
    if (rest.front() == '+') rest.remove_prefix(1);
    if (rest.empty()) return false;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), out);
    // The end check refuses trailing characters as in "40px", and isfinite refuses "inf" and
    // "nan", which from_chars accepts.
    return error == std::errc() && end == rest.data() + rest.size() && std::isfinite(out);
}

}  // namespace

// "center-40" becomes Center with offset -40. A bare "120" matches no word and stays Unknown.
Position::Position(std::string_view text) : form_(Form::Unknown), text_(text) {
    for (const auto& [word, form] : kWords) {
        if (!text.starts_with(word)) continue;
        double offset = 0;
        if (readOffset(text.substr(word.size()), offset)) {
            form_ = form;
            offset_ = offset;
            text_.clear();
        }
        return;
    }
}

bool Position::fitsX() const { return form_ == Form::Number || form_ == Form::Center || form_ == Form::Right; }

bool Position::fitsY() const {
    return form_ == Form::Number || form_ == Form::Center || form_ == Form::Bottom || form_ == Form::Top;
}

std::string Position::describe() const {
    auto withOffset = [this](std::string word) {
        if (offset_ == 0) return word;
        return word + (offset_ > 0 ? "+" : "") + core::Value::numberToText(offset_);
    };
    switch (form_) {
        case Form::NotGiven: return "(not given)";
        case Form::Number: return core::Value::numberToText(offset_);
        case Form::Center: return withOffset("center");
        case Form::Right: return withOffset("right");
        case Form::Bottom: return withOffset("bottom");
        case Form::Top: return withOffset("top");
        case Form::Unknown: return "'" + text_ + "'";
    }
    return {};
}

// On a screen of 800 with an extent of 200 and scale 2, "center-40" gives 300 - 80 = 220 and
// "right10" gives 600 - 20 = 580, so a positive offset from the right or bottom moves inward. The
// axis is not checked here; fitsX and fitsY tell which forms suit it.
double Position::toScreen(double screenPixels, double extentPixels, double scale) const {
    switch (form_) {
        case Form::Number:
        case Form::Top: return offset_ * scale;
        case Form::Center: return (screenPixels - extentPixels) / 2 + offset_ * scale;
        case Form::Right:
        case Form::Bottom: return screenPixels - extentPixels - offset_ * scale;
        case Form::NotGiven:
        case Form::Unknown: return 0;
    }
    return 0;
}

}  // namespace game
