#pragma once

#include "tables/ScreenSlide.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// A screen as the screen stack runs it. The stack shows it, slides it in and calls
// `bind` once it rests, so no handler hears a touch during the slide; `unbind` as its
// close begins, or when a battle leaves it behind. Each opening binds afresh, so no two
// openings hear the same button.
class Screen {
public:
    virtual ~Screen() = default;

    // Hooks the handlers of this opening.
    virtual void bind(SpArr& spArr, Sysinfo& sysinfo, Img& img) = 0;
    // Takes them off again.
    virtual void unbind() = 0;
    // How it comes and goes, asked as it opens: by default the slide from above; the
    // battle shows and hides at once.
    virtual ScreenSlide::Look look(const Sysinfo& sysinfo, const Img&) const { return ScreenSlide::fromAbove(sysinfo); }
};

}  // namespace game
