/*
 * Advances a list of objects in order, takes each off once it is done and then runs its
 * completion. Callbacks may add, remove or even advance again while the list is being walked, so
 * removal during an advance only empties a slot. advancing_ counts nested advances, and the
 * outermost one drops the empty slots when it ends.
 */
#include "platform/tween/Juggler.h"

#include <algorithm>

#include "platform/display/ErrorReporter.h"
#include "platform/tween/DelayedCall.h"
#include "platform/tween/Tween.h"

namespace platform {

void Juggler::add(std::shared_ptr<Animatable> object) {
    if (object && !contains(object.get())) objects_.push_back(std::move(object));
}

void Juggler::remove(const Animatable* object) {
    auto at = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
    if (at == objects_.end()) return;
    // Erasing here would shift later objects under the index of the running loop, and one would be
    // skipped.
    if (advancing_ > 0) at->reset();
    else objects_.erase(at);
}

bool Juggler::contains(const Animatable* object) const {
    return object && std::any_of(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
}

void Juggler::removeTweens(const DisplayObject* target) {
    if (!target) return;
    for (auto& o : objects_) {
        if (o && o->animatedObject() == target) o.reset();
    }
    if (advancing_ == 0) std::erase(objects_, nullptr);
}

bool Juggler::containsTweens(const DisplayObject* target) const {
    return target && std::any_of(objects_.begin(), objects_.end(),
                                 [&](const auto& o) { return o && o->animatedObject() == target; });
}

void Juggler::purge() {
    for (auto& o : objects_) o.reset();
    if (advancing_ == 0) objects_.clear();
}

std::size_t Juggler::size() const {
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o; }));
}

std::shared_ptr<DelayedCall> Juggler::delayedCall(double seconds, std::function<void()> call) {
    auto delayed = std::make_shared<DelayedCall>(seconds, std::move(call));
    add(delayed);
    return delayed;
}

std::shared_ptr<Tween> Juggler::tween(std::shared_ptr<DisplayObject> target, double seconds,
                                      std::string_view transition) {
    auto tween = std::make_shared<Tween>(std::move(target), seconds, transition);
    add(tween);
    return tween;
}

void Juggler::advanceTime(double seconds) {
    elapsed_ += seconds;
    ++advancing_;
    // Objects added from here on sit past `count` and wait for the next advance.
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // This copy keeps the object alive even if its own step or completion removes it. Slots
        // are reached by index because an add may reallocate the vector.
        std::shared_ptr<Animatable> object = objects_[i];
        if (!object) continue;
        bool done = false;
        // `done` is set only when the step returns, so an object whose step throws is not
        // completed.
        ErrorReporter::guard("error in a tween", [&] { done = object->advanceTime(seconds); });
        if (!done) continue;
        // The step may have emptied the slot already. Clearing it before complete() lets add()
        // accept the object again, at the end of the list.
        if (objects_[i] == object) objects_[i].reset();
        ErrorReporter::guard("error in a tween's completion", [&] { object->complete(); });
    }
    if (--advancing_ == 0) std::erase(objects_, nullptr);
}

}  // namespace platform
