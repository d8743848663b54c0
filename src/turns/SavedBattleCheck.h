#pragma once

#include <string>

#include "core/Value.h"

namespace game {

struct Sysinfo;

// Whether a saved battle (the stored `gamedata`) can be trusted to build a board from.
// A save is outside input: an edit, a half-written file or an old version may leave
// any shape at all, and the board, the turns and the heroes index into it unchecked.
// Beyond the shapes, it holds what play can leave: numbers that fit the widgets that
// show them (docs/balance.md, "What the board can show"), units of known kinds on
// tiles of their own, a hero building still standing, and the rock of its level.
class SavedBattleCheck {
public:
    explicit SavedBattleCheck(const Sysinfo& sysinfo) : sysinfo_(sysinfo) {}

    // Empty when the save passes; else what is wrong with it, for the error log.
    std::string problem(const core::Value& saved) const;

private:
    class Fault;

    void checkTiles(const core::Value& saved) const;
    void checkBoardShape(const core::Value& saved) const;
    void checkLists(const core::Value& saved) const;
    void checkUnit(const core::Value& saved, int list, std::size_t index, const core::Value& unit) const;
    void checkKind(int list, const core::Value& unit, const std::string& name) const;
    void checkShownValues(const core::Value& unit, const std::string& name) const;
    void checkTableIndices(int list, const core::Value& unit, const std::string& name) const;
    void checkRecord(const core::Value& saved) const;
    void checkStanding(const core::Value& saved) const;
    void checkSpawnTables(const core::Value& saved) const;

    void requireEncoded(const core::Value& value, const std::string& what) const;
    // The encoded number, whole and within low..high.
    void requireWholeIn(const core::Value& value, double low, double high, const std::string& what) const;
    // Every number in `value`, plain or encoded, at any depth.
    void requireFinite(const core::Value& value, const std::string& what) const;

    const Sysinfo& sysinfo_;
};

}  // namespace game
