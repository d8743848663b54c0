#pragma once

#include <string>
#include <vector>

#include "core/Value.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;
class BoardUnits;

// The tile overlays that show what a selected unit may do: where a monster may step
// or capture and whom it can hit, whom a building can hit, where a building may
// summon or be replaced, where the boss may rise from its grave. Every request first
// hides all overlays, so the marks are always those of the last one. Errors are
// reported; the marks made before one stay.
class TileHighlights {
public:
    TileHighlights(BoardUnits& board, SpArr& sparr, Sysinfo& sysinfo, Img& img)
        : board_(board), sparr_(sparr), sysinfo_(sysinfo), img_(img) {}

    // `mode` is "showmob", "showbuild", "mob", "buildbuild", "deadhero" or "skill";
    // index -1 or any other mode only clears.
    void show(int index, const std::string& mode, int skill);

private:
    void hideAll();
    void monsterMoves(int index);
    void buildingTargets(int index);
    void summonArea(int index);
    void graveArea(int index);
    void markTargets(const std::vector<int>& tiles);
    void mark(int tile, const char* texture);
    core::Value unit(int kind, int index) const;
    bool holds(int kind, int tile) const;
    bool playerGround(int tile) const;

    BoardUnits& board_;
    SpArr& sparr_;
    Sysinfo& sysinfo_;
    Img& img_;
};

}  // namespace game
