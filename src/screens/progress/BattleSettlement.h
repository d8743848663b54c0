#pragma once

#include <string>

namespace game {

struct Sysinfo;
class Img;

// What one finished battle earns, worked out and saved while the result screen opens,
// before the player sees anything: stars and their records, first-clear rewards, tier
// prizes, a challenge's best score and score prize, and the prize in the box. The box
// only reveals what this has already written into both copies of the player data.
class BattleSettlement {
public:
    // What a closed box holds besides a unit's picture name or "" (the default gems).
    // No picture name can hold a '#'.
    static constexpr const char* kFixedGems = "#fixedgems";
    static constexpr const char* kRandomItem = "#randomitem";
    static constexpr const char* kRandomRelic = "#randomrelic";

    // The box button, its face, and the faces that tell what it holds.
    static constexpr const char* kBox = "winbox";
    static constexpr const char* kBoxFace = "winboxbuttonup";
    static constexpr const char* kClosedBox = "image063";
    static constexpr const char* kItemBox = "image068";
    static constexpr const char* kRelicBox = "image065";
    static constexpr const char* kOpenedBox = "image064";
    // The stars picture of the win display before the stars are known.
    static constexpr const char* kNoStars = "image218";

    BattleSettlement(Img& img, Sysinfo& sysinfo, const std::string& layer);

    const int levelCode;
    const std::string layer;
    std::string prizeKind;  // "" or a marker above or the picture of the unit won
    int pick = -1;          // the item kind or the relic index the box reveals

    // Settles by the level code: story floor, encounter or challenge.
    void settle();
    void settleStory();
    void settleEncounter();
    void settleChallenge();

    // 3 stars when nothing was lost; else by how much more was killed than lost.
    static int starsFor(double lostPower, double killedPower);

private:
    int tier() const;
    // The battle's stars, shown in "winstart".
    int rateStars();
    void showBonus(const char* picture);
    void setBox(const char* face);
    bool boxShows(const char* face) const;
    void grantFirstClear(int floor);
    void raiseStarRecord(int sub, int index, int stars);
    void addCurrency(int entry, double amount);
    void payByBox();
    void payItem();
    // Raises a random relic below its maximum; false when every relic is complete.
    bool raiseRandomRelic();
    // A random relic; with none left the box turns to the default gems.
    void payRelic();
    void payDefaultGems();
    void payGems(int amount);

    Img& img_;
    Sysinfo& sysinfo_;
};

}  // namespace game
