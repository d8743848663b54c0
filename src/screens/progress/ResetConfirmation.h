#pragma once

#include <functional>
#include <string>

#include "ui/ScreenHooks.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The question before skill levels are reset, over the screen that asked it: yes runs
// the reset, and the question goes once the reset says it was made; close only goes.
class ResetConfirmation {
public:
    static constexpr const char* kLayer = "resetstage";

    // Nothing while the question is showing (or on its way in or out), so one yes can
    // never pay twice.
    void open(SpArr& spArr, Sysinfo& sysinfo, Img& img, std::function<bool()> reset,
              const std::string& layer = kLayer);

private:

    ScreenHooks hooks_;
};

}  // namespace game
