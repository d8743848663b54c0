#include "basedata/BaseDataHeroBoss.h"

#include <array>

#include "basedata/BaseDataHero.h"
#include "basedata/TableBuilder.h"
#include "basedata/UnitSlot.h"
#include "tables/Sysinfo.h"

namespace game {

using core::Value;

namespace {

struct HeroBoss {
    const char* texture;
    BaseDataHero::Stats stats;
};

// Index = hero boss: the leader of floors 5, 10, 15, 20, 25 and 30, in that order.
constexpr std::array<HeroBoss, BaseDataHeroBoss::count> kHeroBosses = {{
    //            rng hp atk def sh crit act max worth claim rock
    {"heroboss0", {1, 12, 3, 1, 1, 5, 2, 4, 10, false, false}},   // captain
    {"heroboss1", {2, 15, 4, 2, 1, 10, 2, 4, 14, false, false}},  // marshal
    {"heroboss2", {2, 16, 4, 2, 2, 5, 2, 4, 16, false, false}},   // high priestess
    {"heroboss3", {1, 20, 6, 3, 2, 10, 3, 5, 20, false, false}},  // warlord
    {"heroboss4", {3, 18, 6, 2, 2, 15, 2, 4, 22, false, false}},  // grand wizard
    {"heroboss5", {1, 24, 7, 4, 3, 15, 3, 5, 30, false, false}},  // hero king
}};

}  // namespace

void BaseDataHeroBoss::loadTables(Sysinfo& sysinfo) {
    TableBuilder build(*sysinfo.codec);
    heroBossNames = Value::array();
    heroBossBase = Value::array();
    for (const HeroBoss& boss : kHeroBosses) {
        heroBossNames.push(boss.texture);
        Value record = BaseDataHero::makeRecord(build, boss.texture, boss.stats);
        record.set(UnitSlot::boss, true);  // boss mark; immune to the slay chance
        heroBossBase.push(record);
    }
}

void BaseDataHeroBoss::deriveHeroBosses(Sysinfo&) {
    heroBosses = Value::array();
    for (std::size_t b = 0; b < heroBossBase.length(); ++b) heroBosses.push(heroBossBase.get(b).deepCopy());
}

}  // namespace game
