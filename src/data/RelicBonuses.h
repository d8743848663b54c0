#pragma once

#include <cstddef>

#include "basedata/RuleConstants.h"

namespace game {

struct Sysinfo;

// What each relic's level adds to the run-time tables of the data manager.
class RelicBonuses {
public:
    static constexpr std::size_t kRelics = rule::relicCount;

    // Adds the bonus `b` of relic `relic` to the freshly derived records (or to the
    // bonus total). Called once per owned relic after every derivation.
    static void add(Sysinfo& sysinfo, int relic, double b);
    // Caps every saved level at its maximum (saving each cap) and adds the bonus of every
    // owned relic to the freshly derived records. Only deriveAll calls it, straight after
    // the records were rebuilt, so no bonus is ever counted twice.
    static void applyOwned(Sysinfo& sysinfo);
};

}  // namespace game
