/*
 * Ties the event handlers of one screen opening to the screen stack. open() keeps the stack, the
 * layer and the hook and hands this object to the stack; bind() then runs the hook, whose
 * onPressed() and onFrame() calls go through listen() into hooks_, and unbind() takes them all off
 * again.
 */
#include "ui/ScreenHooks.h"

#include "platform/display/Container.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/MenuSounds.h"

namespace game {

// Before the first open() there is no stack to ask, so the screen counts as free to open and as
// not open.
bool ScreenHooks::canOpen() const { return !stack_ || stack_->canOpen(layer_); }

bool ScreenHooks::isOpen() const { return stack_ && stack_->isOpen(layer_); }

void ScreenHooks::open(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer,
                       std::function<void()> hook) {
    stack_ = &sysinfo.system->screens();
    layer_ = layer;
    hook_ = std::move(hook);
    stack_->open(spArr, sysinfo, img, layer, *this);
}

void ScreenHooks::close(SpArr& spArr, Sysinfo& sysinfo) {
    if (stack_ && stack_->close(spArr, sysinfo, layer_)) sysinfo.system->playSound(spArr, MenuSounds::open);
}

void ScreenHooks::release() {
    if (stack_) stack_->release(layer_);
}

void ScreenHooks::bind(SpArr&, Sysinfo&, Img&) {
    if (hook_) hook_();
}

void ScreenHooks::onPressed(Img& img, const std::string& key, std::function<void()> pressed) {
    listen(img.at(key), platform::event::Triggered, [pressed = std::move(pressed)](platform::Event&) { pressed(); });
}

void ScreenHooks::onFrame(SpArr& spArr, std::function<void()> frame) {
    listen(spArr.at("stage"), platform::event::EnterFrame, [frame = std::move(frame)](platform::Event&) { frame(); });
}

void ScreenHooks::listen(platform::DisplayObject& source, const std::string& type, platform::Listener listener) {
    // Keeps a weak link, so a hook never prolongs its source's life; shared_from_this() needs a
    // source owned by a shared_ptr.
    hooks_.push_back({source.shared_from_this(), source.addEventListener(type, std::move(listener))});
}

void ScreenHooks::unbind() {
    for (const Hook& hook : hooks_) {
        if (auto source = hook.source.lock()) source->removeEventListener(hook.id);
    }
    hooks_.clear();
}

}  // namespace game
