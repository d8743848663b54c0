#include "turns/OrderCalls.h"

#include "boot/ErrorReporter.h"
#include "shop/Shop.h"
#include "tables/Sysinfo.h"

// The orders and the turn cycle are built beside the touch handling; until both stand
// in one tree each of their calls is reported as missing. Once they do, the reports go.
#if __has_include("turns/PlayerOrders.h") && __has_include("turns/TurnCycle.h")
#define UMBRAFOLD_HAS_ORDERS 1
#include "turns/PlayerOrders.h"
#include "turns/TurnCycle.h"
#endif

namespace game {

#ifdef UMBRAFOLD_HAS_ORDERS
void OrderCalls::attack(int index, int tile, const std::string& kind) {
    PlayerOrders().attack(img_, sysinfo_, sparr_, index, tile, kind);
}
void OrderCalls::captureBuilding(int mobIndex, int tile) {
    PlayerOrders().captureBuilding(img_, sysinfo_, sparr_, mobIndex, tile);
}
void OrderCalls::moveMob(int mobIndex, int tile) { PlayerOrders().moveMob(img_, sysinfo_, sparr_, mobIndex, tile); }
void OrderCalls::summonMob(int tile, int mobType, int buildingIndex) {
    PlayerOrders().summonMob(img_, sysinfo_, sparr_, tile, mobType, buildingIndex);
}
void OrderCalls::replaceBuilding(int buildingIndex, int unitId) {
    PlayerOrders().replaceBuilding(img_, sysinfo_, sparr_, buildingIndex, unitId);
}
void OrderCalls::runTurn() { TurnCycle().runTurn(sparr_, sysinfo_, img_); }
#else
void OrderCalls::attack(int, int, const std::string&) { missing("attack"); }
void OrderCalls::captureBuilding(int, int) { missing("captureBuilding"); }
void OrderCalls::moveMob(int, int) { missing("moveMob"); }
void OrderCalls::summonMob(int, int, int) { missing("summonMob"); }
void OrderCalls::replaceBuilding(int, int) { missing("replaceBuilding"); }
void OrderCalls::runTurn() { missing("runTurn"); }
#endif
void OrderCalls::openShop() { sysinfo_.shop->open(sparr_, sysinfo_, img_); }
void OrderCalls::useItem(int item, int target, int graveIndex) {
    sysinfo_.shop->useItem(img_, sysinfo_, sparr_, item, target, graveIndex);
}

void OrderCalls::missing(const std::string& call) const {
    sysinfo_.errors->reportError("the battle asked for " + call + ", which this build does not have yet");
}

}  // namespace game
