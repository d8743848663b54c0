#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/EventDispatcher.h"

namespace platform {
class DisplayObject;
}

namespace game {

class Img;

// The handlers a screen binds to its buttons while it rests open, taken off together
// when it closes, so that no tap reaches a screen on its way out.
class ButtonBindings {
public:
    ButtonBindings() = default;
    ~ButtonBindings() { clear(); }
    ButtonBindings(const ButtonBindings&) = delete;
    ButtonBindings& operator=(const ButtonBindings&) = delete;

    // Calls `onTap` whenever Img[name] sends "triggered".
    void bind(Img& img, const std::string& name, std::function<void()> onTap);
    // Any event type on any object, such as touches on a layer.
    void listen(platform::DisplayObject& object, const std::string& type, platform::Listener listener);
    void clear();
    bool empty() const { return bound_.empty(); }

private:
    struct Bound {
        std::weak_ptr<platform::DisplayObject> object;
        platform::ListenerId id;
    };
    std::vector<Bound> bound_;
};

}  // namespace game
