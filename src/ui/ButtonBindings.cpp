/*
 * Every binding ends in listen, which keeps the listener's id beside a weak pointer to its object
 * so that clear can take it off later.
 */
#include "ui/ButtonBindings.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Event.h"
#include "tables/Img.h"

namespace game {

void ButtonBindings::bind(Img& img, const std::string& name, std::function<void()> onTap) {
    listen(img.at(name), platform::event::Triggered, [onTap = std::move(onTap)](platform::Event&) { onTap(); });
}

void ButtonBindings::listen(platform::DisplayObject& object, const std::string& type, platform::Listener listener) {
    const platform::ListenerId id = object.addEventListener(type, std::move(listener));
    // The weak pointer keeps no object alive, so an object destroyed first is skipped by clear.
    bound_.push_back({object.weak_from_this(), id});
}

void ButtonBindings::clear() {
    for (const Bound& bound : bound_) {
        if (auto object = bound.object.lock()) object->removeEventListener(bound.id);
    }
    bound_.clear();
}

}  // namespace game
