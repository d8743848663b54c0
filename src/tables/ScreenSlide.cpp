/*
 * Moves a screen's layer in and out, by a tween or at once. Opening makes the layer visible, puts
 * it at the look's offset and slides it to 0; closing slides it back to the offset and then hides
 * it. Both share one slide step, which sets the exact end values before it runs the caller's
 * callback.
 */
#include "tables/ScreenSlide.h"

#include <memory>

#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"

namespace game {

namespace {

// A layer off the stage has no clock: it jumps to the slide's end at once.
void slide(SpArr& spArr, const std::string& layer, const ScreenSlide::Look& look, const char* transition, double y,
           double alpha, std::function<void()> done) {
    auto target = std::static_pointer_cast<platform::DisplayObject>(spArr.at(layer).shared_from_this());
    platform::Stage* stage = target->stage();
    const bool fades = look.fades;
    auto settle = [target, y, alpha, fades, done = std::move(done)] {
        target->setY(y);
        if (fades) target->setAlpha(alpha);
        if (done) done();
    };
    if (!stage) {
        settle();
        return;
    }
    // A close can begin while the opening slide still runs; two tweens would then pull the same
    // position and alpha towards different ends.
    stage->juggler().removeTweens(target.get());
    const auto tween = stage->juggler().tween(target, look.seconds, transition);
    tween->animate(platform::TweenProperty::Y, y).onComplete(settle);
    if (fades) tween->fadeTo(alpha);
}

}  // namespace

ScreenSlide::Look ScreenSlide::fromAbove(const Sysinfo& sysinfo) {
    return {kSeconds, kOffset * sysinfo.scale, true, true};
}

void ScreenSlide::open(SpArr& spArr, const std::string& layer, const Look& look, std::function<void()> onOpened) {
    platform::Container& screen = spArr.at(layer);
    screen.setVisible(true);
    // A look without duration leaves position and alpha as they are and reports the opening before
    // this call returns.
    if (look.seconds <= 0) {
        if (onOpened) onOpened();
        return;
    }
    if (look.fades) screen.setAlpha(0);
    screen.setY(look.offset);
    slide(spArr, layer, look, "easeInOutBack", 0, 1, std::move(onOpened));
}

void ScreenSlide::close(SpArr& spArr, const std::string& layer, const Look& look, std::function<void()> onClosed) {
    auto hide = [&spArr, layer, onClosed = std::move(onClosed)] {
        // The layer is looked up again by name when the slide ends; if it is gone by then, the
        // callback still runs.
        if (auto screen = spArr.get(layer)) screen->setVisible(false);
        if (onClosed) onClosed();
    };
    if (look.seconds <= 0 || !look.slidesOut) {
        hide();
        return;
    }
    slide(spArr, layer, look, "easeOutBack", look.offset, 0, std::move(hide));
}

}  // namespace game
