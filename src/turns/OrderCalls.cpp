/*
 * Passes each call on to a PlayerOrders or TurnCycle object made for that call alone, or to the
 * shop held in sysinfo. Nothing is checked, charged or remembered here, so turn checks, costs and
 * refusals belong to the receiver.
 */
#include "turns/OrderCalls.h"

#include "shop/Shop.h"
#include "tables/Sysinfo.h"
#include "turns/PlayerOrders.h"
#include "turns/TurnCycle.h"

namespace game {

void OrderCalls::attack(int index, int tile, const std::string& kind) {
    PlayerOrders().attack(img_, sysinfo_, sparr_, index, tile, kind);
}
void OrderCalls::captureBuilding(int mobIndex, int tile) {
    PlayerOrders().captureBuilding(img_, sysinfo_, sparr_, mobIndex, tile);
}
void OrderCalls::moveMob(int mobIndex, int tile) { PlayerOrders().moveMob(img_, sysinfo_, sparr_, mobIndex, tile); }
void OrderCalls::castSkill(int mobIndex, int skill, int tile) {
    PlayerOrders().castSkill(img_, sysinfo_, sparr_, mobIndex, skill, tile);
}
void OrderCalls::summonMob(int tile, int mobType, int buildingIndex) {
    PlayerOrders().summonMob(img_, sysinfo_, sparr_, tile, mobType, buildingIndex);
}
void OrderCalls::replaceBuilding(int buildingIndex, int unitId) {
    PlayerOrders().replaceBuilding(img_, sysinfo_, sparr_, buildingIndex, unitId);
}
// Here and in openShop the receiver takes sparr first and img last, while the orders above take
// img first.
void OrderCalls::runTurn() { TurnCycle().runTurn(sparr_, sysinfo_, img_); }
void OrderCalls::openShop() { sysinfo_.shop->open(sparr_, sysinfo_, img_); }
void OrderCalls::useItem(int item, int target, int graveIndex) {
    sysinfo_.shop->useItem(img_, sysinfo_, sparr_, item, target, graveIndex);
}

}  // namespace game
