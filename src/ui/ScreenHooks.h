#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/EventDispatcher.h"
#include "tables/Screen.h"

namespace platform {
class DisplayObject;
}

namespace game {

struct Sysinfo;
class SpArr;
class Img;
class ScreenStack;

// A menu screen as the screen stack runs it, with the handlers of its present opening:
// the stack hooks them when the slide-in is over and they are unhooked by the close or
// the release only, so no two openings ever hear the same button.
class ScreenHooks : public Screen {
public:
    // Only a screen that is hidden opens again.
    bool canOpen() const;
    bool isOpen() const;

    // Opens SpArr[layer] through the screen stack; once it rests, `hook` hooks its handlers.
    void open(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer, std::function<void()> hook);
    // A close button or the back key: the closing sound, then the slide away; nothing
    // unless the screen is open.
    void close(SpArr& spArr, Sysinfo& sysinfo);
    // Unhooks this opening's handlers and leaves the layer as it is.
    void release();

    // Hooks a handler of this opening: "triggered" of the button Img[key].
    void onPressed(Img& img, const std::string& key, std::function<void()> pressed);
    // Hooks a handler of this opening on every frame of the "stage" layer.
    void onFrame(SpArr& spArr, std::function<void()> frame);

    void bind(SpArr& spArr, Sysinfo& sysinfo, Img& img) override;
    void unbind() override;

private:
    struct Hook {
        std::weak_ptr<platform::DisplayObject> source;
        platform::ListenerId id;
    };
    void listen(platform::DisplayObject& source, const std::string& type, platform::Listener listener);

    ScreenStack* stack_ = nullptr;  // the stack that runs it, once it has opened
    std::string layer_;
    std::function<void()> hook_;
    std::vector<Hook> hooks_;
};

}  // namespace game
