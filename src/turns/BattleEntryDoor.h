#pragma once

#include "turns/BattleScreen.h"
#include "ui/BattleDoor.h"

namespace game {

// The image factory's way into the battle: each call a battle entry of its own.
class BattleEntryDoor : public BattleDoor {
public:
    void start(SpArr& sparr, Img& img, Sysinfo& sysinfo, int levelCode, int tier, int boss, bool restart) override;
    void resume(SpArr& sparr, Img& img, Sysinfo& sysinfo) override;
    void leave(SpArr& sparr, Img& img, Sysinfo& sysinfo) override;

private:
    BattleScreen screen_;
};

}  // namespace game
