/*
 * Turns each call of the door into one call on a BattleEntry built for that call alone; only
 * screen_ lasts between calls, so start, resume and leave share one BattleScreen.
 */
#include "turns/BattleEntryDoor.h"

#include "turns/BattleEntry.h"

namespace game {

void BattleEntryDoor::start(SpArr& sparr, Img& img, Sysinfo& sysinfo, int levelCode, int tier, int boss,
                            bool restart) {
    BattleEntry(sparr, img, sysinfo, screen_).start(levelCode, tier, boss, restart);
}

void BattleEntryDoor::resume(SpArr& sparr, Img& img, Sysinfo& sysinfo) { BattleEntry(sparr, img, sysinfo, screen_).resume(); }

void BattleEntryDoor::leave(SpArr& sparr, Img& img, Sysinfo& sysinfo) { BattleEntry(sparr, img, sysinfo, screen_).leave(); }

}  // namespace game
