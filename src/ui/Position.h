#pragma once

#include <string>
#include <string_view>

namespace game {

// One coordinate of a screen element as layouts write it: a number of design
// pixels, or a word measured against the screen (its size divided by the scale):
//   "center" / "center-40" / "center120"  centred, then shifted by N design pixels;
//   "right70"                             right edge N design pixels from the screen's right edge;
//   "bottom58"                            bottom edge N design pixels above the screen's bottom;
//   "top"                                 the top edge (N design pixels below it with "topN").
// "right", "bottom" and "top" alone mean an offset of 0. A default-made Position is
// "not given": the caller places the element itself.
class Position {
public:
    enum class Form { NotGiven, Number, Center, Right, Bottom, Top, Unknown };

    Position() = default;
    Position(double designPixels) : form_(Form::Number), offset_(designPixels) {}  // NOLINT: implicit on purpose
    Position(int designPixels) : Position(static_cast<double>(designPixels)) {}  // NOLINT
    Position(const char* text) : Position(std::string_view(text)) {}              // NOLINT
    Position(const std::string& text) : Position(std::string_view(text)) {}       // NOLINT
    Position(std::string_view text);                                              // NOLINT

    Form form() const { return form_; }
    // The number, or the signed N after the word (0 when there is none).
    double offset() const { return offset_; }
    bool isGiven() const { return form_ != Form::NotGiven; }
    // Whether the form means something across (x) or down (y) the screen: "right"
    // is for x only, "bottom" and "top" for y only.
    bool fitsX() const;
    bool fitsY() const;
    // What the position was written as, for messages.
    std::string describe() const;

    // The screen pixel of the element's near edge (left or top), for an element
    // `extentPixels` long on a screen `screenPixels` long drawn at `scale` screen
    // pixels per design pixel. NotGiven and Unknown give 0.
    double toScreen(double screenPixels, double extentPixels, double scale) const;

private:
    Form form_ = Form::NotGiven;
    double offset_ = 0;
    std::string text_;  // the words of an Unknown form
};

}  // namespace game
