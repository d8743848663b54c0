/*
 * Turns entries for one panel layer into display elements, each y counted from the line given at
 * construction. Pictures and buttons go through the two on-screen methods to the image factory,
 * while numbers go straight to NumberWidgets. Only a reference to the build context is held, so
 * the context must outlive this object.
 */
#include "ui/PanelElements.h"

#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"

namespace game {

void PanelElements::picture(const PanelPicture& picture) const {
    pictureOnScreen(picture.key, picture.texture, picture.x, line_ + picture.below);
}

void PanelElements::button(const PanelButton& button) const { buttonOnScreen(button, line_ + button.below); }

void PanelElements::number(const PanelNumber& number) const {
    // The widget gets four glyphs, so a later writeNumber on this key needs the default digit
    // count and the same overlap, from which it works out the glyph spacing again.
    context_.numbers().makeNumber(context_.sparr(), context_.sysinfo(), context_.img(), number.key, layer_,
                                       number.x, line_ + number.below, NumberWidgets::kFourGlyphs, number.overlap,
                                       number.colour);
}

void PanelElements::pictures(std::span<const PanelPicture> pictures) const {
    for (const PanelPicture& each : pictures) picture(each);
}

void PanelElements::buttons(std::span<const PanelButton> buttons) const {
    for (const PanelButton& each : buttons) button(each);
}

void PanelElements::pictureOnScreen(const std::string& key, const std::string& texture, const Position& x,
                                    const Position& y) const {
    context_.images().createImage(context_.sparr(), context_.img(), context_.sysinfo(), key, texture, layer_, x, y);
}

void PanelElements::buttonOnScreen(const PanelButton& button, const Position& y) const {
    context_.images().createImage(context_.sparr(), context_.img(), context_.sysinfo(), button.key, button.face,
                                  layer_, button.x, y, button.pressed, button.middle);
}

}  // namespace game
