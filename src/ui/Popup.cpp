/*
 * Runs a pop-up from a frame listener on its own body: start prepares the body and registers the
 * listener, which then advances the state one step per frame until step reports the end.
 */
#include "ui/Popup.h"

#include "platform/display/Event.h"

namespace game {

void Popup::start(const std::shared_ptr<platform::Container>& body, const PopupMotion& motion, double scale) {
    Popup life(body, motion, scale);
    std::weak_ptr<platform::Container> weak = body;
    // The listener owns a copy of the state, mutable so that the frame count carries over. It
    // holds the body weakly, because a strong pointer in the body's own listener would keep the
    // body alive.
    body->addEventListener(platform::event::EnterFrame, [life, weak](platform::Event&) mutable {
        auto held = weak.lock();
        if (held && !life.step(*held)) held->removeFromParent(true);
    });
}

Popup::Popup(const std::shared_ptr<platform::Container>& body, const PopupMotion& motion, double scale)
    : motion_(motion), scale_(scale) {
    // Growth is about the centre: put the pivot there and keep the top-left corner.
    const platform::Rect box = body->bounds(body.get());
    body->setPivotX(box.x + box.width / 2);
    body->setPivotY(box.y + box.height / 2);
    body->setX(body->x() + body->pivotX());
    body->setY(body->y() + body->pivotY());
    body->setAlpha(motion.startAlpha);
    body->setVisible(motion.delayFrames <= 0);
}

bool Popup::step(platform::Container& body) {
    frames_ += 1;
    // With a delay of 3, frame 3 has age 0 and only shows the body; drift and growth start on
    // frame 4.
    const double age = frames_ - motion_.delayFrames;
    if (age < 0) return true;
    if (age == 0) {
        body.setVisible(true);
        return true;
    }
    if (age >= motion_.shownFrames + motion_.fadeFrames) return false;
    body.setVisible(true);
    body.setX(body.x() + motion_.driftX * scale_);
    body.setY(body.y() + motion_.driftY * scale_);
    body.setScale(1 + motion_.growth * age);
    body.setAlpha(alphaAt(age));
    return true;
}

double Popup::alphaAt(double age) const {
    const double left = motion_.shownFrames + motion_.fadeFrames - age;
    // With 20 shown and 10 fade frames, age 20 still has the full start alpha and age 25 half of
    // it. Testing the fade length first avoids a division by zero.
    if (motion_.fadeFrames <= 0 || left >= motion_.fadeFrames) return motion_.startAlpha;
    return motion_.startAlpha * left / motion_.fadeFrames;
}

}  // namespace game
