#pragma once

#include <optional>
#include <string>

#include "platform/display/DisplayObject.h"
#include "ui/BuildContext.h"
#include "ui/PanelElements.h"
#include "ui/Position.h"

namespace game {

// The parts most panels are made of, each placed from the reference line F, the
// frame's top edge in whole design pixels. A panel makes them in its own order
// (later parts on top): backdrop, frame (which fixes F), title, its body, foot bar,
// buttons. Offsets are design pixels below F.
class PanelPattern {
public:
    // The two button looks; both show "button102" while pressed.
    static constexpr const char* kConfirmFace = "button019";
    static constexpr const char* kConfirmMiddle = "button075";
    static constexpr const char* kCancelFace = "button015";
    static constexpr const char* kCancelMiddle = "button016";
    static constexpr const char* kPressed = "button102";
    // Where the body of a panel in the standard frame starts: its text or page, under the title.
    static constexpr int kBodyTop = 40;

    PanelPattern(const BuildContext& context, std::string layer) : context_(context), layer_(std::move(layer)) {}

    // F from a frame placed on the screen: its y over the scale, plus `shift`, cut
    // toward zero. A top that lands a rounding error short of a whole design pixel
    // counts as that pixel, so every scale gives the same layout.
    static int referenceLine(const platform::DisplayObject& frame, double scale, int shift = 0);

    // `<layer>bg`: a full-screen backdrop behind the panel, drawn ten times its size
    // and no button.
    void backdrop(const std::string& texture = "image005") const;
    // The frame, centred across at `y`; F is read back from it (with `shift` added:
    // some panels count from a line above or below the frame's top).
    int frame(const std::string& key, const std::string& texture = "image029", const Position& y = "center-40",
              int shift = 0);
    // F; core::GameError before the frame is made.
    int line() const;

    // A picture centred across the screen at F + offset: titles, plates, foot bars.
    void centred(const std::string& key, const std::string& texture, int offset) const;
    void footBar(const std::string& key, int offset = 297) const { centred(key, "image006", offset); }
    void confirmButton(const std::string& key, const Position& x, int offset = 310) const;
    void cancelButton(const std::string& key, const Position& x, int offset = 310) const;

    // The plate panel of the rank and version panels: backdrop, the frame centred on the
    // screen, `title` on it, a plate and `text` on it centred on the screen both ways
    // whatever the frame's line, then the foot bar. The text's key is "versiontext" in
    // both: the panel made later keeps the key, the other's text still shows with it.
    PanelElements platePanel(const std::string& title, const std::string& text);

    const std::string& layer() const { return layer_; }

private:
    void make(const std::string& key, const std::string& texture, const Position& x, int offset,
              const std::string& pressed = "", const std::string& middle = "") const;

    const BuildContext& context_;
    std::string layer_;
    std::optional<int> line_;
};

}  // namespace game
