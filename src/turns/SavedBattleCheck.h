#pragma once

#include <string>

#include "core/Value.h"

namespace game {

struct Sysinfo;

// Whether a saved battle (the stored `gamedata`) can be trusted to build a board from.
// A save is outside input: an edit, a half-written file or an old version may leave
// any shape at all, and the board, the turns and the heroes index into it unchecked.
class SavedBattleCheck {
public:
    explicit SavedBattleCheck(const Sysinfo& sysinfo) : sysinfo_(sysinfo) {}

    // Empty when the save passes; else what is wrong with it, for the error log.
    std::string problem(const core::Value& saved) const;

private:
    class Fault;

    void checkTiles(const core::Value& saved) const;
    void checkLists(const core::Value& saved) const;
    void checkUnit(const core::Value& saved, int list, std::size_t index, const core::Value& unit) const;
    void checkTableIndices(int list, const core::Value& unit, const std::string& name) const;
    void checkRecord(const core::Value& saved) const;
    void checkSpawnTables(const core::Value& saved) const;

    void requireEncoded(const core::Value& value, const std::string& what) const;

    const Sysinfo& sysinfo_;
};

}  // namespace game
