#include "ui/ScreenHooks.h"

#include "platform/display/Container.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/MenuSounds.h"
#include "tables/ScreenSlide.h"

namespace game {

void ScreenHooks::slideIn(SpArr& spArr, Sysinfo& sysinfo, const std::string& layer, std::function<void()> opened) {
    unhook();
    state_ = State::Opening;
    ScreenSlide::open(spArr, sysinfo, layer, [this, opened = std::move(opened)] {
        state_ = State::Open;
        opened();
    });
}

void ScreenHooks::slideOut(SpArr& spArr, Sysinfo& sysinfo, const std::string& layer) {
    unhook();
    state_ = State::Closing;
    ScreenSlide::close(spArr, sysinfo, layer, [this] { state_ = State::Hidden; });
}

void ScreenHooks::close(SpArr& spArr, Sysinfo& sysinfo, const std::string& layer) {
    if (!isOpen()) return;
    sysinfo.system->playSound(spArr, MenuSounds::open);
    slideOut(spArr, sysinfo, layer);
}

void ScreenHooks::release() {
    unhook();
    state_ = State::Released;
}

void ScreenHooks::onPressed(Img& img, const std::string& key, std::function<void()> pressed) {
    listen(img.at(key), platform::event::Triggered, [pressed = std::move(pressed)](platform::Event&) { pressed(); });
}

void ScreenHooks::onFrame(SpArr& spArr, std::function<void()> frame) {
    listen(spArr.at("stage"), platform::event::EnterFrame, [frame = std::move(frame)](platform::Event&) { frame(); });
}

void ScreenHooks::listen(platform::DisplayObject& source, const std::string& type, platform::Listener listener) {
    hooks_.push_back({source.shared_from_this(), source.addEventListener(type, std::move(listener))});
}

void ScreenHooks::unhook() {
    for (const Hook& hook : hooks_) {
        if (auto source = hook.source.lock()) source->removeEventListener(hook.id);
    }
    hooks_.clear();
}

}  // namespace game
