#pragma once

#include <span>
#include <string>
#include <utility>

#include "ui/BuildContext.h"
#include "ui/Position.h"

namespace game {

// A picture of a panel placed from its reference line F: x as the layouts write it,
// y in design pixels below F.
struct PanelPicture {
    std::string key;
    std::string texture;
    Position x;
    int below;
};

// A button of a panel, placed the same way, with its pressed and middle pictures
// (no middle picture: "").
struct PanelButton {
    std::string key;
    std::string face;
    std::string pressed;
    std::string middle;
    Position x;
    int below;
};

// A number widget of a panel: x in design pixels from the layer's left edge, y below F.
struct PanelNumber {
    std::string key;
    double x;
    int below;
    double overlap = 2;
    std::string colour = "w";
};

// Makes the elements of one panel layer from tables, in table order (later ones on
// top), every y counted from the panel's reference line. The frame and the parts the
// panel pattern knows are PanelPattern's; this places the rest.
class PanelElements {
public:
    PanelElements(const BuildContext& context, std::string layer, int line)
        : context_(context), layer_(std::move(layer)), line_(line) {}

    void picture(const PanelPicture& picture) const;
    void button(const PanelButton& button) const;
    void number(const PanelNumber& number) const;
    void pictures(std::span<const PanelPicture> pictures) const;
    void buttons(std::span<const PanelButton> buttons) const;

    // A picture or a button placed by screen positions alone ("center", "center-60"),
    // not from the line: the few parts that stand on the screen, not on the frame.
    void pictureOnScreen(const std::string& key, const std::string& texture, const Position& x,
                         const Position& y) const;
    void buttonOnScreen(const PanelButton& button, const Position& y) const;

    int line() const { return line_; }
    const std::string& layer() const { return layer_; }

private:
    const BuildContext& context_;
    std::string layer_;
    int line_;
};

}  // namespace game
