#include "turns/OrderCalls.h"

#include "boot/ErrorReporter.h"
#include "tables/Sysinfo.h"

namespace game {

void OrderCalls::attack(int, int, const std::string&) { missing("attack"); }
void OrderCalls::captureBuilding(int, int) { missing("captureBuilding"); }
void OrderCalls::moveMob(int, int) { missing("moveMob"); }
void OrderCalls::summonMob(int, int, int) { missing("summonMob"); }
void OrderCalls::replaceBuilding(int, int) { missing("replaceBuilding"); }
void OrderCalls::runTurn() { missing("runTurn"); }
void OrderCalls::openShop() { missing("the shop's open"); }
void OrderCalls::useItem(int, int, int) { missing("the shop's useItem"); }

void OrderCalls::missing(const std::string& call) const {
    sysinfo_.errors->reportError("the battle asked for " + call + ", which this build does not have yet");
}

}  // namespace game
