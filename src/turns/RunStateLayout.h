#pragma once

#include <array>

namespace game {

// Where things stand in the run state of a battle (Sysinfo slot 20, saved as
// `gamedata`): the unit lists by kind, the battle record, the tile values and the
// free-monster tables. The board, the turns and the saved-battle check read them by
// these numbers.
struct RunStateLayout {
    static constexpr int entries = 13;  // 0..12; 10 and 11 are not used

    static constexpr int monsters = 0;         // kind 0: the player's monsters and boss
    static constexpr int heroes = 1;           // kind 1
    static constexpr int record = 2;           // the battle record, below
    static constexpr int buildings = 3;        // kind 3: the player's buildings
    static constexpr int heroBuildings = 4;    // kind 4
    static constexpr int neutralBuildings = 5; // kind 5: ruins and watchtowers
    static constexpr int tiles = 6;            // one plain ground value per tile
    static constexpr int spawnKeys = 7;        // per tile: the key of its entry in spawnFits
    static constexpr int spawnFits = 8;        // per key: non-zero where an ordinary free monster may stand
    static constexpr int graves = 9;           // kind 9
    static constexpr int spawnTiles = 12;      // the free monsters' tiles, tried in this order

    // The unit lists, in the order the board places them.
    static constexpr std::array<int, 6> unitLists = {monsters, buildings, heroes, heroBuildings,
                                                     neutralBuildings, graves};

    static constexpr int tileCount = 357;  // 17 columns x 21 rows
};

// The entries of the battle record, run state [2].
struct BattleRecord {
    static constexpr int levelCode = 0;       // plain: below 1000 story, 1000.. encounter, 2000.. challenge
    static constexpr int tier = 1;            // plain 0..2
    static constexpr int gold = 2;            // encoded: the player's
    static constexpr int heroGold = 4;        // encoded
    static constexpr int core = 5;            // [flag, index in list 3]
    static constexpr int boss = 6;            // plain index into the bosses
    static constexpr int monstersLost = 7;    // encoded worth
    static constexpr int playerPower = 8;     // encoded worth on the board
    static constexpr int heroPower = 9;       // encoded worth on the board
    static constexpr int heroesKilled = 10;   // plain count
    static constexpr int reinforcement = 11;  // present while one is due
    static constexpr int heroesKilledWorth = 12;  // encoded
    static constexpr int watchedBuilding = 13;    // [flag, index in list 4], index -1 for none
    static constexpr int turn = 14;               // plain
    static constexpr int freeMonsters = 15;       // encoded count given
    static constexpr int freeMonsterTypes = 16;   // monster ids
    static constexpr int rewardCountdown = 18;    // encoded
    static constexpr int rewardGate = 19;         // encoded

    static constexpr int entries = 20;
};

}  // namespace game
