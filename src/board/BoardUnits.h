#pragma once

#include <map>
#include <string>

#include "core/Value.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The units on the board (Sysinfo slot 19).
class BoardUnits {
public:
    // Tile -> index of the live unit of one kind on it. Index 0 is a unit, so readers
    // test whether a tile has an entry, never what the entry holds.
    using SiteMap = std::map<int, int>;

    bool tickersStopped = false;
    SiteMap mobSites;           // kind 0
    SiteMap buildingSites;      // kind 3
    SiteMap heroSites;          // kind 1
    SiteMap heroBuildingSites;  // kind 4
    SiteMap neutralSites;       // kind 5
    SiteMap deadHeroSites;      // kind 9

    // The prefix of every view name of a unit of that kind; "" for no kind.
    static std::string kindName(int kind);

    // Makes the six maps afresh from the unit lists; a later index on a tile wins.
    void rebuildSites(SpArr& sparr, Sysinfo& sysinfo, Img& img);

    // Takes a unit off the board: at once its entry holds -1 and no site map shows it;
    // `count` seconds later the entry is free and its views are gone.
    void removeUnit(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, double count = 0, int kind = 0,
                    bool replaced = false, bool forced = false, const std::string& unitLayer = "Peoplestage",
                    const std::string& infoLayer = "HPstage");

    // Hides every tile highlight; a unit and a mode then mark that mode's tiles.
    void showTiles(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index = -1, const std::string& kind = "",
                   int skill = -1);

    // Redraw a unit's HP or shield pips from its record, or from the encoded value
    // passed in place of the record's (-1: the record's).
    void showHpPips(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, int kind, const core::Value& hp = -1);
    void showBlockPips(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, int kind,
                       const core::Value& shield = -1, const core::Value& spare = -1);
    // The same redraws `delay` seconds later, with the value as it is now.
    void refreshHpAfter(SpArr& sparr, Sysinfo& sysinfo, Img& img, double delay, int kind, const core::Value& nowhp,
                        int index);
    void refreshBlockAfter(SpArr& sparr, Sysinfo& sysinfo, Img& img, double delay, int kind,
                           const core::Value& nowhp, int index);
};

}  // namespace game
