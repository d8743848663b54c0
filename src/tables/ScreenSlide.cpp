#include "tables/ScreenSlide.h"

#include <memory>

#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"

namespace game {

namespace {

// A layer off the stage has no clock: it jumps to the slide's end at once.
void slide(SpArr& spArr, const std::string& layer, const char* transition, double y, double alpha,
           std::function<void()> done) {
    auto target = std::static_pointer_cast<platform::DisplayObject>(spArr.at(layer).shared_from_this());
    platform::Stage* stage = target->stage();
    auto settle = [target, y, alpha, done = std::move(done)] {
        target->setY(y);
        target->setAlpha(alpha);
        if (done) done();
    };
    if (!stage) {
        settle();
        return;
    }
    stage->juggler().removeTweens(target.get());
    stage->juggler().tween(target, ScreenSlide::kSeconds, transition)->animate(platform::TweenProperty::Y, y).fadeTo(alpha).onComplete(settle);
}

}  // namespace

void ScreenSlide::open(SpArr& spArr, Sysinfo& sysinfo, const std::string& layer, std::function<void()> onOpened) {
    platform::Container& screen = spArr.at(layer);
    screen.setVisible(true);
    screen.setAlpha(0);
    screen.setY(kOffset * sysinfo.scale);
    slide(spArr, layer, "easeInOutBack", 0, 1, std::move(onOpened));
}

void ScreenSlide::close(SpArr& spArr, Sysinfo& sysinfo, const std::string& layer, std::function<void()> onClosed) {
    const double offset = kOffset * sysinfo.scale;
    slide(spArr, layer, "easeOutBack", offset, 0, [&spArr, layer, onClosed = std::move(onClosed)] {
        if (auto screen = spArr.get(layer)) screen->setVisible(false);
        if (onClosed) onClosed();
    });
}

}  // namespace game
