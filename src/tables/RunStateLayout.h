#pragma once

namespace game {

// The unit kinds of a battle. A unit's kind is the number of its list in the run
// state, so these name the unit lists too.
struct UnitKind {
    static constexpr int mob = 0;            // the player's monsters and boss
    static constexpr int hero = 1;
    static constexpr int building = 3;       // the player's; the core is one of them
    static constexpr int heroBuilding = 4;
    static constexpr int neutral = 5;        // ruins and watchtowers
    static constexpr int grave = 9;          // of the player's fallen boss
    // The order in which the board places and indexes them.
    static constexpr int boardOrder[] = {mob, building, hero, heroBuilding, neutral, grave};
};

// Where things stand in the run state of a battle (Sysinfo slot 20, saved as
// `gamedata`): the unit lists by kind (UnitKind), the battle record, the tile values
// and the free-monster tables.
struct RunStateLayout {
    static constexpr int entries = 13;  // 0..12; 10 and 11 are not used

    static constexpr int record = 2;       // the battle record, BattleRecord
    static constexpr int tiles = 6;        // one plain ground value per tile, Ground
    static constexpr int spawnKeys = 7;    // per tile: the key of its entry in spawnFits
    static constexpr int spawnFits = 8;    // per key: non-zero where an ordinary free monster may stand
    static constexpr int spawnTiles = 12;  // the free monsters' tiles, tried in this order

    static constexpr int tileCount = 357;  // 17 columns x 21 rows
};

// The entries of the battle record, run state entry 2. Encoded entries hold the value
// codec's form; plain ones numbers.
struct BattleRecord {
    static constexpr int levelCode = 0;        // plain, LevelCode
    static constexpr int tier = 1;             // plain 0..2
    static constexpr int gold = 2;             // encoded: the player's
    static constexpr int heroGold = 4;         // encoded
    static constexpr int core = 5;             // [flag, index in the buildings]
    static constexpr int boss = 6;             // plain index into the bosses
    static constexpr int lostPower = 7;        // encoded worth of the player's units lost
    static constexpr int playerPower = 8;      // encoded worth of the player's units on the board
    static constexpr int heroPower = 9;        // encoded worth of the heroes on the board
    static constexpr int heroesKilled = 10;    // plain count
    static constexpr int reinforcement = 11;   // present while one is due
    static constexpr int killedPower = 12;     // encoded worth of the heroes killed
    static constexpr int watchedBuilding = 13; // [flag, index in the hero buildings], index -1 for none
    static constexpr int turn = 14;            // plain
    static constexpr int freeMonsters = 15;    // encoded count given
    static constexpr int freeMonsterTypes = 16;  // monster ids
    static constexpr int spare = 17;             // read by nothing (as is 3); a save may hold a number there
    static constexpr int rewardCountdown = 18;   // encoded
    static constexpr int rewardGate = 19;        // encoded; absent: no kill reward this battle

    static constexpr int entries = 20;
};

// Whose ground a tile is: the hundreds of its value. The game writes a band's base
// plus a ground variant; rock keeps its value.
struct Ground {
    static constexpr int player = 200;
    static constexpr int neutral = 300;
    static constexpr int heroes = 400;
    static constexpr int rock = 500;      // and every value above
    static constexpr int lastRock = 599;  // the highest value a saved tile may hold

    static constexpr bool isPlayers(int value) { return value >= player && value < neutral; }
    static constexpr bool isHeroes(int value) { return value >= heroes && value < rock; }
};

}  // namespace game
