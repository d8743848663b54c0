#pragma once

#include "ui/ButtonBindings.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The battle's bottom bar: end of turn, settings and shop. The end of turn is taken
// only on the player's own turn of a battle still running.
class BattleBar {
public:
    void bind(SpArr& sparr, Sysinfo& sysinfo, Img& img);
    void unbind() { bindings_.clear(); }

private:
    ButtonBindings bindings_;
};

}  // namespace game
