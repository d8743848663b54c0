#pragma once

#include "core/Value.h"

namespace game {

struct Sysinfo;
class Img;

// The battle saved in the main store (`gamedata`), as the title's renew button sees it:
// a save that passes SavedBattleCheck can be played on; one that fails is moved
// aside under another key, reported in the error log, and never built into a board.
class SavedBattle {
public:
    static constexpr const char* kKey = "gamedata";
    static constexpr const char* kAsideKey = "gamedataunusable";
    static constexpr const char* kRenewButton = "renew";

    explicit SavedBattle(Sysinfo& sysinfo) : sysinfo_(sysinfo) {}

    // True when a battle is stored and passes the check. One that fails is moved aside
    // (replacing an older refused one) and the store flushed, so it is reported once.
    bool resumable() const;
    // The stored battle as a run state to play on, undefined when none is resumable:
    // a copy in which the removals that were under way when it was saved are done.
    core::Value runState() const;
    // The renew button is enabled exactly while a battle is resumable.
    void refreshRenewButton(Img& img) const;

private:
    void finishRemovals(const core::Value& runState) const;

    Sysinfo& sysinfo_;
};

}  // namespace game
