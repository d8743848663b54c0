/*
 * Sends frames, keys and activation to the connected objects listening for them, and turns raw
 * touches into events on the object hit. Both paths take shared pointers to the objects before any
 * listener runs, because listeners may change the tree. Each touch id has an entry in touches_
 * from its start to its end, which ties later moves to the first target.
 */
#include "platform/display/Stage.h"

namespace platform {

void Stage::setSize(int width, int height) {
    change(width_, width);
    change(height_, height);
}

void Stage::broadcastToConnected(Event& event) {
    std::vector<DisplayObject*> found;
    collectListening(found, event.type());
    // Held, so listeners may drop objects of the list while it runs.
    std::vector<std::shared_ptr<DisplayObject>> listening;
    listening.reserve(found.size());
    for (DisplayObject* o : found) listening.push_back(o->shared_from_this());
    ListenerId limit = listenerLimit();
    for (const auto& o : listening) {
        if (!isSelfOrAncestorOf(*o)) continue;  // taken off the stage meanwhile
        // Resets the stop flags for this object, so stopping the event at one object does not keep
        // it from the next.
        beginDispatch(event, o.get());
        o->invokeListeners(event, limit);
    }
}

void Stage::advanceFrame(double seconds) {
    ++frames_;
    EnterFrameEvent frame(seconds);
    broadcastToConnected(frame);
    // Runs after the listeners, so a tween they add to the juggler is already there for this
    // frame's advance.
    juggler_.advanceTime(seconds);
}

bool Stage::dispatchKey(int keyCode) {
    KeyboardEvent key(event::KeyDown, keyCode);
    broadcastToConnected(key);
    return key.isDefaultPrevented();
}

void Stage::dispatchActivation(bool active) {
    Event activation(active ? event::Activate : event::Deactivate);
    broadcastToConnected(activation);
}

DisplayObject* Stage::hitTestPoint(Point global) {
    DisplayObject* hit = hitTest(globalToLocal(global));
    return hit ? hit : this;
}

void Stage::dispatchTouch(TouchPhase phase, double x, double y, int touchId) {
    Point at{x, y};
    Touch touch{touchId, phase, at, at, nullptr};
    std::shared_ptr<DisplayObject> target;
    auto active = touches_.find(touchId);
    switch (phase) {
        case TouchPhase::Began:
            // With finger 0 down, a start of finger 1 returns here without an entry, so its moves
            // and its end are dropped below as well.
            if (!multiTouch_ && active == touches_.end() && !touches_.empty()) return;
            target = hitTestPoint(at)->shared_from_this();
            touches_[touchId] = {target, at};
            break;
        case TouchPhase::Hover: target = hitTestPoint(at)->shared_from_this(); break;
        case TouchPhase::Moved:
        case TouchPhase::Ended:
            if (active == touches_.end()) return;
            target = active->second.target.lock();
            touch.previousGlobal = active->second.last;
            active->second.last = at;
            // Erased only after the target and last point are read, since erasing invalidates
            // `active`, and before delivery, so listeners run with the touch already over.
            if (phase == TouchPhase::Ended) touches_.erase(active);
            if (!target) return;
            break;
    }
    touch.target = target.get();
    deliver(touch);
}

void Stage::deliver(const Touch& touch) {
    std::vector<std::shared_ptr<DisplayObject>> chain;
    // The path to the root is fixed here, so a handler that reparents an object does not change
    // who gets handleTouch.
    for (DisplayObject* o = touch.target; o; o = o->parent()) chain.push_back(o->shared_from_this());
    for (const auto& o : chain) o->handleTouch(touch);
    TouchEvent event({touch});
    touch.target->dispatchEvent(event);
}

}  // namespace platform
