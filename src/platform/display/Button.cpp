/*
 * Turns touches into a pressed state and a Triggered event, and draws its face to match. A press
 * shows while the touch is over the button, and the event is sent only if the touch also ends
 * there.
 */
#include "platform/display/Button.h"

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace platform {

Button::Button(std::shared_ptr<const Texture> up, std::shared_ptr<const Texture> down)
    : face_(std::make_shared<Image>(std::move(up))), down_(std::move(down)) {
    setTouchGroup(true);
    adoptChild(face_);
}

void Button::setEnabled(bool enabled) {
    change(enabled_, enabled);
    // Touches are ignored while disabled, so the end of a running touch would not clear the press.
    if (!enabled) change(pressed_, false);
}

bool Button::isUnder(Point global) const {
    Stage* stage = this->stage();
    // The hit test runs over the whole stage, so an object covering the button makes this false,
    // as does being off the stage.
    DisplayObject* hit = stage ? stage->hitTestPoint(global) : nullptr;
    return hit && isSelfOrAncestorOf(*hit);
}

void Button::handleTouch(const Touch& touch) {
    if (!enabled_) return;
    switch (touch.phase) {
        case TouchPhase::Began: change(pressed_, true); break;
        case TouchPhase::Moved: change(pressed_, isUnder(touch.global)); break;
        case TouchPhase::Ended: {
            // Cleared before the event, so a listener already finds the button released.
            change(pressed_, false);
            if (isUnder(touch.global)) dispatchEventWith(event::Triggered, true);
            break;
        }
        case TouchPhase::Hover: break;
    }
}

void Button::drawContent(const DrawState& parent) const {
    forgetChangedChildren();
    DrawState mine;
    if (!composeDrawState(parent, mine)) return;
    if (!enabled_) mine.shade *= kDisabledShade;
    for (const auto& child : children()) {
        // Without a down texture a pressed face is drawn like any other child.
        if (child == face_ && pressed_ && down_) face_->drawWith(mine, down_.get());
        else child->draw(mine);
    }
}

}  // namespace platform
