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

struct Sysinfo;
class SpArr;
class Img;

// Where a menu screen stands in its life, and the handlers of its present opening:
// they are hooked when its slide-in is over and unhooked by its close or its release
// only, so no two openings ever hear the same button.
class ScreenHooks {
public:
    enum class State { Hidden, Opening, Open, Closing, Released };

    State state() const { return state_; }
    // Only a screen that is hidden or released opens again.
    bool canOpen() const { return state_ == State::Hidden || state_ == State::Released; }
    bool isOpen() const { return state_ == State::Open; }

    // Slides the layer in; when it rests, the screen is open and `opened` hooks its handlers.
    void slideIn(SpArr& spArr, Sysinfo& sysinfo, const std::string& layer, std::function<void()> opened);
    // Unhooks this opening's handlers and slides the layer away, then hides it.
    void slideOut(SpArr& spArr, Sysinfo& sysinfo, const std::string& layer);
    // A close button or the back key: the closing sound, then the slide away; nothing
    // unless the screen is open.
    void close(SpArr& spArr, Sysinfo& sysinfo, const std::string& layer);
    // Unhooks this opening's handlers and leaves the layer as it is.
    void release();

    // Hooks a handler of this opening: "triggered" of the button Img[key].
    void onPressed(Img& img, const std::string& key, std::function<void()> pressed);
    // Hooks a handler of this opening on every frame of the "stage" layer.
    void onFrame(SpArr& spArr, std::function<void()> frame);

private:
    struct Hook {
        std::weak_ptr<platform::DisplayObject> source;
        platform::ListenerId id;
    };
    void listen(platform::DisplayObject& source, const std::string& type, platform::Listener listener);
    void unhook();

    State state_ = State::Hidden;
    std::vector<Hook> hooks_;
};

}  // namespace game
