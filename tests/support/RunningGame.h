#pragma once

#include <gtest/gtest.h>

#include <string>

#include "boot/BootFixture.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TouchEvent.h"
#include "tables/Img.h"
#include "tables/SpArr.h"

namespace game::test {

// The whole game, booted headless to its title screen, driven as a player would: by
// taps on named pictures and by frames. Screen tests start from here.
class RunningGame : public BootFixture {
protected:
    void boot(int buildTarget = 0) {
        start(buildTarget);
        runToReady();
        ASSERT_TRUE(root());
        frames(kLoadingFadeFrames);
    }
    // The loading screen fades out over the title once the game is ready.
    static constexpr int kLoadingFadeFrames = 20;

    Sysinfo& sysinfo() { return root()->sysinfo; }
    Img& img() { return root()->img; }
    SpArr& sparr() { return root()->sparr; }

    // A touch began and ended at the centre of Img[name], in screen pixels, as the
    // script runner's `tap` does. Fails the test when the picture is not on screen.
    void tap(const std::string& name) {
        const platform::DisplayObject* object = root()->find(name);
        ASSERT_TRUE(object) << "no picture named " << name;
        ASSERT_TRUE(object->isShowing()) << name << " is not on screen";
        const platform::Rect box = object->bounds(nullptr);
        touchAt(box.x + box.width / 2, box.y + box.height / 2);
    }
    void touchAt(double x, double y) {
        host().app().touch(platform::TouchPhase::Began, x, y);
        host().app().touch(platform::TouchPhase::Ended, x, y);
    }
    // Frames enough for a screen to slide out and the next one to slide in.
    void settle() { frames(70); }
};

}  // namespace game::test
