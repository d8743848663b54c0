#pragma once

#include <cstddef>

namespace game {

// Where things stand in the player data (Sysinfo::playerData, saved as `playdata`):
// twelve sub-arrays, read by index all over the game.
struct PlayerDataLayout {
    static constexpr std::size_t subArrays = 12;

    static constexpr int scalars = 0;          // the entries below
    static constexpr int storyStates = 1;      // plain: -1 locked, 0 open, 1..3 best stars
    static constexpr int storyTiers = 2;       // plain tier progress 0..2
    static constexpr int encounterStars = 3;   // plain 0..3
    static constexpr int bosses = 4;           // four encoded skill levels, absent = not owned
    static constexpr int monsters = 5;         // the same per monster id; entry 18 is monster 13's companion
    static constexpr int relicLevels = 6;      // encoded
    static constexpr int buildings = 7;        // marker, absent = locked
    static constexpr int shop = 8;             // encoded item counts 0..4, sold-out marks 5..23
    static constexpr int encounterTiers = 9;   // plain best tier
    static constexpr int challengeBest = 10;   // plain best result
    static constexpr int challengePrizes = 11; // marker, absent = not given yet

    // Entries of sub-array 0.
    static constexpr int firstCurrency = 0;       // encoded
    static constexpr int storyPosition = 1;       // plain
    static constexpr int encounterPosition = 2;   // plain
    static constexpr int storyPageLimit = 3;      // encoded
    static constexpr int encounterPageLimit = 4;  // encoded
    static constexpr int challengePosition = 5;   // plain
    static constexpr int secondCurrency = 6;      // encoded (a plain 0 in saves the upgrade touched)
    static constexpr int grantMark = 7;           // plain; only its presence counts

    // Entries of sub-array 8: the consumables a battle uses.
    static constexpr int reviveItem = 3;    // brings back a fallen monster from its grave
    static constexpr int recoveryItem = 4;  // restores a monster's HP

    static constexpr int levels = 30;     // entries of the per-level sub-arrays
    static constexpr int scalarCount = 8; // entries of sub-array 0
    static constexpr int shopSlots = 24;  // entries of sub-array 8 at most
    static constexpr int storyPages = 2;      // of the story floor list, 15 floors a page
    static constexpr int encounterPages = 3;  // of the encounter list, 6 levels a page
    static constexpr int itemKinds = 5;   // consumable counts at the start of sub-array 8
    static constexpr int relics = 15;
    static constexpr int skillTracks = 4;
};

}  // namespace game
