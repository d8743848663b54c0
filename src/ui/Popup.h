#pragma once

#include <memory>

#include "platform/display/Container.h"
#include "ui/ImageFactory.h"

namespace game {

// The life of one pop-up, driven by the frames its body receives: it waits hidden,
// appears, drifts and grows, fades, then takes its body off the layer and disposes
// it. Everything hangs on the body's own frame listener, so clearing the layer (which
// disposes the body) ends the pop-up too.
class Popup {
public:
    // `body` is already on its layer at its top-left place, in screen pixels;
    // `scale` turns the motion's design pixels into screen pixels.
    static void start(const std::shared_ptr<platform::Container>& body, const PopupMotion& motion, double scale);

private:
    Popup(const std::shared_ptr<platform::Container>& body, const PopupMotion& motion, double scale);

    // One frame; false once the pop-up is over.
    bool step(platform::Container& body);
    double alphaAt(double age) const;

    PopupMotion motion_;
    double scale_;
    double frames_ = 0;
};

}  // namespace game
