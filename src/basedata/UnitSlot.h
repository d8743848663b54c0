#pragma once

#include <algorithm>
#include <array>

namespace game {

// The slot numbers of a unit record. Every unit of the game (monster, boss, building,
// hero, hero building, neutral building, grave) is one list of 200 numbered slots, and
// a saved battle keeps its records as they are, so these numbers are also the layout
// of a save. Slots whose only meaning is "a value a skill writes for the battle to
// use" are left as numbers in the skill tables that write them.
struct UnitSlot {
    static constexpr int count = 200;  // every record is created with this many empty slots

    static constexpr int texture = 0;             // text: picture name, stem of the unit's other pictures
    static constexpr int hp = 1;                  // encoded
    static constexpr int maxHp = 2;               // encoded; also the number of HP pips
    static constexpr int price = 3;               // encoded: battle gold to summon or build it
    static constexpr int critRaised = 4;          // flag: draw the critical chance in the "g" digits
    static constexpr int critChance = 5;          // encoded percent
    static constexpr int defence = 6;             // encoded
    static constexpr int attack = 7;              // encoded; 0 means the unit cannot attack
    static constexpr int range = 8;               // plain 1..3: reach and attack type
    static constexpr int buildMenu = 9;           // list of unit ids a building offers
    // A unit id from here on names the building id - firstBuildingId, below it a monster or
    // a hero: in building menus and in the floors' first-clear rewards.
    static constexpr int firstBuildingId = 100;
    static constexpr int income = 10;             // encoded gold per turn
    static constexpr int shield = 13;             // encoded shield points
    static constexpr int relicPassiveA = 16;      // encoded monster value that a relic also raises
    static constexpr int tableValue = 22;         // encoded constant of the building and boss records
    static constexpr int bonusHitChance = 29;     // encoded percent
    static constexpr int freeStepChance = 32;     // encoded percent
    static constexpr int healBonus = 33;          // encoded, added to every heal received
    static constexpr int relicPassiveB = 34;      // encoded monster value that a relic also raises
    static constexpr int guardType3 = 37;         // encoded, lowers hits of range-3 attackers
    static constexpr int canMove = 40;            // flag
    static constexpr int cheapClaim = 42;         // any value counts as set
    static constexpr int guardType1 = 46;         // encoded, lowers hits of range-1 attackers
    static constexpr int cheapSummon = 47;        // flag
    static constexpr int guardType2 = 51;         // encoded, lowers hits of range-2 attackers
    static constexpr int attackRaised = 53;       // flag
    static constexpr int defenceRaised = 54;      // flag
    static constexpr int worth = 55;              // encoded weight in the sides' power sums
    static constexpr int actionsPerTurn = 56;     // encoded
    static constexpr int actionPoints = 57;       // encoded; empty: the unit never acts
    static constexpr int maxActionPoints = 58;    // encoded; also the number of action pips
    static constexpr int activeSkills = 59;       // list of [track, slot]
    static constexpr int done = 60;               // flag: finished the heroes' phase
    static constexpr int skillLevels = 61;        // list of four plain levels
    static constexpr int critBonus = 62;          // encoded, added to a critical hit
    static constexpr int bossRelicA = 64;         // encoded, set by a relic
    static constexpr int bossRelicB = 65;         // encoded, set by a relic
    static constexpr int slayChance = 73;         // encoded percent
    static constexpr int claimHeal = 74;          // encoded
    static constexpr int graveBuilding = 75;      // plain building index of the grave it leaves
    static constexpr int rockWalker = 78;         // flag: may enter rock
    static constexpr int turnMark = 80;           // any value counts as set
    static constexpr int successor = 81;          // plain building index, -1 for none
    static constexpr int shieldGranted = 82;      // encoded
    static constexpr int bossRelicC = 85;         // encoded, set by a relic
    static constexpr int dormant = 86;            // any value counts as set
    static constexpr int boss = 88;               // flag: boss mark, immune to the slay chance
    static constexpr int restored = 91;           // flag
    static constexpr int critProof = 92;          // flag
    static constexpr int spareMoves = 93;         // encoded
    static constexpr int spareMovesGranted = 94;  // encoded
    static constexpr int stepHeal = 99;           // encoded

    // Skill-pair slots whose button is disabled on challenge levels (codes 2000 and up).
    static constexpr std::array<int, 5> pairsOffInChallenges = {70, 96, 101, 102, 104};
    static constexpr bool offInChallenges(int pairSlot) {
        return std::find(pairsOffInChallenges.begin(), pairsOffInChallenges.end(), pairSlot) !=
               pairsOffInChallenges.end();
    }
};

// The named keys a record gets on the board, and the status list of units.
struct UnitKey {
    static constexpr const char* site = "site";    // tile = row * 17 + column
    static constexpr const char* state = "state";  // [stun, poison, burn, bind]

    static constexpr int stun = 0;
    static constexpr int poison = 1;
    static constexpr int burn = 2;
    static constexpr int bind = 3;
    static constexpr int stunFree = 2;  // stun and bind read this value when free
    static constexpr int bindFree = 2;
};

}  // namespace game
