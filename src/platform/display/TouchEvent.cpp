/*
 * Converts a touch's stage point into an object's own space, and finds the first touch aimed at an
 * object or its descendants, optionally in one phase.
 */
#include "platform/display/TouchEvent.h"

#include "platform/display/DisplayObject.h"

namespace platform {

Point Touch::location(const DisplayObject* space) const { return space ? space->globalToLocal(global) : global; }

const Touch* TouchEvent::getTouch(const DisplayObject& scope, std::optional<TouchPhase> phase) const {
    for (const Touch& touch : touches_) {
        if (phase && touch.phase != *phase) continue;
        if (touch.target && scope.isSelfOrAncestorOf(*touch.target)) return &touch;
    }
    return nullptr;
}

}  // namespace platform
