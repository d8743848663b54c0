#pragma once

#include <cstddef>

#include "basedata/RuleConstants.h"
#include "core/Value.h"

namespace game {

struct Sysinfo;
class BigInt;

// What each relic's level adds to the run-time tables of the data manager.
class RelicBonuses {
public:
    static constexpr std::size_t kRelics = rule::relicCount;

    // Adds the bonus `b` of relic `relic` to the freshly derived records (or to the
    // bonus total). Called once per owned relic after every derivation.
    static void add(Sysinfo& sysinfo, int relic, double b);
    // A relic's whole level, cut into 0 to its maximum.
    static double levelInRange(const BigInt& codec, const core::Value& level, int relic);
    // Cuts every saved level into 0 to its maximum (saving each cut) and adds the bonus of every
    // owned relic to the freshly derived records. Only deriveAll calls it, straight after
    // the records were rebuilt, so no bonus is ever counted twice.
    static void applyOwned(Sysinfo& sysinfo);
};

}  // namespace game
