#pragma once

#include "core/Value.h"
#include "data/PlayerDataWriter.h"

namespace game {

struct Sysinfo;
class BigInt;

// Brings the player data of an older save up to date, at every start. Each of its
// eleven steps tests the working copy; a step that fires changes both copies (the
// saved one by deep copies) and then flushes and closes the store, so a step that has
// fired once finds its test false from then on.
class PlayerDataUpgrade {
public:
    explicit PlayerDataUpgrade(Sysinfo& sysinfo);

    void run();

private:
    // The steps, in their order.
    void addEncounterListPosition();
    void addPageLimits();
    void rebuildSoldOutMarks();
    void addCompanionEntry();
    void addChallengeListPosition();
    void addSecondCurrency();
    void addChallengePrizeList();
    void unlockLastBuilding();
    void grantFloorMonster(int floor, int monster);
    void grantSecondCurrency();

    // The tests read the working copy; a stored null counts as absent.
    bool absent(int sub, int entry) const;
    bool owns(int sub, int entry) const { return !absent(sub, entry); }
    core::Value startLevels(int monster) const;

    Sysinfo& sysinfo_;
    const BigInt& codec_;
    PlayerDataWriter copies_;
};

}  // namespace game
