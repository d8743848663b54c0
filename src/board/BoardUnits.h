#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Value.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;
class StatusTicker;

}  // namespace game

namespace platform {
class Image;
}

namespace game {

// The units on the board (Sysinfo::board): the run state's unit lists turned into
// what the player sees, and the site maps that answer which unit stands on a tile.
// The pips and the highlights live in their own classes; these are their doors.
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

    // The look of a neutral building's picture (TextureSource): a building of either
    // side's that stands on the board as neither's wears it.
    static constexpr const char* kNeutralLook = "neutral";

    // The prefix of every view name of a unit of that kind; "" for no kind.
    static std::string kindName(int kind);
    // The site map of a kind; core::GameError for a number that names no unit list.
    SiteMap& sitesOf(int kind);
    // Whether any of the six maps has a unit on the tile.
    bool unitOn(int tile) const;

    // The whole board of the battle in the run state: units placed, ground painted and
    // ordered (rock beneath), site maps rebuilt, highlights hidden.
    void buildBoard(SpArr& sparr, Sysinfo& sysinfo, Img& img);
    // Makes the six maps afresh from the unit lists; a later index on a tile wins.
    void rebuildSites(SpArr& sparr, Sysinfo& sysinfo, Img& img);
    // The index the next unit of the kind takes: the first hole, else the list's end.
    int firstFreeIndex(Sysinfo& sysinfo, int kind) const;
    // Gives the tile's picture the ground of `value`; the caller has stored the value.
    void paintTile(SpArr& sparr, Sysinfo& sysinfo, Img& img, int tile, int value);

    // Draws one unit of the run state: its container with picture and status icons,
    // its info bar with numbers and pips; adds its worth to its side's live power.
    void placeUnit(SpArr& sparr, Sysinfo& sysinfo, Img& img, int kind, int index, bool dropIn = true,
                   const std::string& unitLayer = "Peoplestage", const std::string& infoLayer = "HPstage");
    // Keeps a monster's or hero's stun, poison, fire and bind icons in step with its record.
    void startStatusTicker(SpArr& sparr, Sysinfo& sysinfo, Img& img, const std::string& kindName, int index);
    // Whatever puts a status on a monster or hero says so here: its icons follow from the next frame.
    void wakeStatusTicker(int kind, int index);
    // A puff of dust at a unit container; none while the player has effects off.
    void dustBurst(SpArr& sparr, Sysinfo& sysinfo, Img& img, const std::string& key,
                   const std::string& layer = "Peoplestage");

    // Takes a unit off the board: at once its entry holds -1 and no site map shows it;
    // `count` seconds later the entry is free and its views are gone, and the fall of
    // the core or of the last hero building ends the battle.
    void removeUnit(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, double count = 0, int kind = 0,
                    bool replaced = false, bool forced = false, const std::string& unitLayer = "Peoplestage",
                    const std::string& infoLayer = "HPstage");

    // Hides every tile highlight; a unit and a mode then mark that mode's tiles.
    void showTiles(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index = -1, const std::string& kind = "",
                   int skill = -1);

    // Redraw a unit's pip rows from its record, or from the encoded value passed in
    // place of the record's (-1: the record's).
    void showHpPips(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, int kind, const core::Value& hp = -1);
    void showBlockPips(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, int kind,
                       const core::Value& shield = -1, const core::Value& spare = -1);
    void showActionPips(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, int kind,
                        const core::Value& action = -1);
    // The same redraws from the record `delay` seconds later, as the record stands then:
    // of two hits landing out of the order they were settled in, the later picture
    // never shows what the record no longer holds.
    void refreshHpAfter(SpArr& sparr, Sysinfo& sysinfo, Img& img, double delay, int kind, int index);
    void refreshBlockAfter(SpArr& sparr, Sysinfo& sysinfo, Img& img, double delay, int kind, int index);
    // The HP and shield rows of every unit on the board, and the heroes' side's action
    // rows, from the records.
    void redrawAllPips(SpArr& sparr, Sysinfo& sysinfo, Img& img);

private:
    friend class TileHighlights;

    std::map<std::pair<int, int>, std::shared_ptr<StatusTicker>> tickers_;  // by unit list and index

    void orderAndPaintGround(SpArr& sparr, Sysinfo& sysinfo, Img& img);
    void fillInfoBar(SpArr& sparr, Sysinfo& sysinfo, Img& img, const core::Value& unit, int kind, int index,
                     const std::string& name, const std::string& bar);
    void dropIn(SpArr& sparr, Sysinfo& sysinfo, Img& img, const std::string& container, const std::string& bar,
                double finalY);

    // The scene builder makes the 357 overlays once and nothing replaces them, so
    // their handles are looked up by name once per picture table, not at every request.
    std::vector<std::shared_ptr<platform::Image>> overlays_;
    const Img* overlaysOf_ = nullptr;
};

}  // namespace game
