#pragma once

#include <string>

#include "core/Value.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;
class BoardUnits;

// One unit leaving the board, in two phases. At once: the books of the battle (the
// sides' live power, losses and kills, the kill reward), what it leaves behind (a
// boss's grave, a building's ruin, a replaced building's successor), its entry set to
// -1 and the site maps rebuilt. After the caller's delay, on the battle's clock: its
// views go, what it left is placed, and the fall of the core or of the last hero
// building settles the battle.
class UnitRemoval {
public:
    UnitRemoval(BoardUnits& board, SpArr& sparr, Sysinfo& sysinfo, Img& img)
        : board_(board), sparr_(sparr), sysinfo_(sysinfo), img_(img) {}

    // The immediate phase under one guard: an error is reported and ends it.
    void remove(int index, double count, int kind, bool replaced, bool forced, const std::string& unitLayer,
                const std::string& infoLayer);

private:
    // What the immediate phase left for the deferred one; -1 for none.
    struct Leftovers {
        int grave = -1;
        int ruin = -1;
        int successor = -1;
    };
    struct Views {
        std::string unitLayer;
        std::string infoLayer;
    };

    void removeNow(int index, double count, int kind, bool replaced, bool forced, const Views& views);
    bool countWorth(const core::Value& unit, int kind);
    bool countDownReward();
    Leftovers leaveBehind(const core::Value& unit, int index, int kind, bool replaced, int tile);
    int addRecord(int kind, int baseRecord, int tile);
    void saveRun();
    void showReward(int tile);
    void finish(int index, int kind, bool replaced, const Leftovers& left, const Views& views);
    void takeViews(int index, int kind, const Views& views);
    void endTest(int index, int kind, const Leftovers& left);
    double decode(const core::Value& value) const;

    BoardUnits& board_;
    SpArr& sparr_;
    Sysinfo& sysinfo_;
    Img& img_;
};

}  // namespace game
