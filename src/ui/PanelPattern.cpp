/*
 * Lays out the common parts of a panel on one layer through the image factory. Making the frame
 * stores the reference line, and parts that go through make read it back, so the frame has to come
 * before titles, foot bars and buttons. The backdrop is placed by the screen alone and can come
 * first.
 */
#include "ui/PanelPattern.h"

#include <cmath>

#include "core/GameError.h"
#include "ui/ImageFactory.h"

namespace game {

namespace {
constexpr double kWholePixelSlack = 1e-9;
constexpr double kBackdropSize = 10;
}  // namespace

int PanelPattern::referenceLine(const platform::DisplayObject& frame, double scale, int shift) {
    // The frame's y is in screen pixels, so the scale is divided out first. A result of
    // 59.9999999999 lies within the slack and becomes 60, whereas 59.7 is kept and cut to 59.
    const double design = frame.y() / scale + shift;
    const double whole = std::round(design);
    const double snapped = std::fabs(design - whole) < kWholePixelSlack ? whole : design;
    return static_cast<int>(std::trunc(snapped));
}

void PanelPattern::backdrop(const std::string& texture) const {
    context_.images().createImage(context_.sparr(), context_.img(), context_.sysinfo(), layer_ + "bg", texture,
                                  layer_, "center", "center", "", "", kBackdropSize, kBackdropSize);
}

int PanelPattern::frame(const std::string& key, const std::string& texture, const Position& y, int shift) {
    auto made = context_.images().createImage(context_.sparr(), context_.img(), context_.sysinfo(), key, texture,
                                              layer_, "center", y);
    // A second frame replaces the line, and parts made after it count from the new one.
    line_ = referenceLine(*made, context_.sysinfo().scale, shift);
    return *line_;
}

int PanelPattern::line() const {
    if (!line_) throw core::GameError("panel '" + layer_ + "' places parts from its frame before the frame is made");
    return *line_;
}

void PanelPattern::centred(const std::string& key, const std::string& texture, int offset) const {
    make(key, texture, "center", offset);
}

void PanelPattern::confirmButton(const std::string& key, const Position& x, int offset) const {
    make(key, kConfirmFace, x, offset, kPressed, kConfirmMiddle);
}

void PanelPattern::cancelButton(const std::string& key, const Position& x, int offset) const {
    make(key, kCancelFace, x, offset, kPressed, kCancelMiddle);
}

PanelElements PanelPattern::platePanel(const std::string& title, const std::string& text) {
    backdrop();
    // The frame is made while this argument is evaluated, after the backdrop so that it lies above
    // it; the elements keep their own copy of the line.
    const PanelElements elements(context_, layer_, frame(layer_ + "bg22", "image029", "center"));
    centred(layer_ + "bg23", title, 7);
    elements.pictureOnScreen(layer_ + "bg5", "image071", "center", "center");
    elements.pictureOnScreen("versiontext", text, "center", "center");
    footBar(layer_ + "bg7", 298);
    return elements;
}

void PanelPattern::make(const std::string& key, const std::string& texture, const Position& x, int offset,
                        const std::string& pressed, const std::string& middle) const {
    // Without a frame, line() throws before createImage is entered, so no picture is made.
    context_.images().createImage(context_.sparr(), context_.img(), context_.sysinfo(), key, texture, layer_, x,
                                  line() + offset, pressed, middle);
}

}  // namespace game
