#pragma once

#include <string>
#include <vector>

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The rows both difficulty screens share: up to six owned bosses, one of them chosen
// and shown on the boss card, and three tier frames, one of them lit.
class DifficultyRows {
public:
    static constexpr int kBossSlots = 6;
    static constexpr int kTiers = 3;

    struct Keys {
        std::string bossPrefix;  // "floorhero": the boss picture is the prefix and the slot, its frame prefix + "bg"
        std::string tierPrefix;  // "difficulty": frames prefix + "button", labels prefix + "name"
        std::string card;        // the boss card's layer
    };

    // The boss indices the player owns, ascending.
    static std::vector<int> ownedBosses(const Sysinfo& sysinfo);
    // Slot s shows boss values[s] with its frame; slots past the list are hidden.
    static void drawBosses(Img& img, Sysinfo& sysinfo, const Keys& keys, const std::vector<int>& values);
    // Unlights the frame of `bossSlot` (when one is chosen), lights that of `slot`,
    // makes it the chosen one and fills the card with a copy of its boss's record.
    static void chooseBoss(SpArr& spArr, Sysinfo& sysinfo, Img& img, const Keys& keys,
                           const std::vector<int>& values, int& bossSlot, int slot);
    // Gives the frame of a chosen slot back its plain look.
    static void unlightBoss(Img& img, Sysinfo& sysinfo, const Keys& keys, int bossSlot);
    static void drawTiers(Img& img, Sysinfo& sysinfo, const Keys& keys, int difficulty);

    static std::string bossFrame(const Keys& keys, int slot);
    static std::string tierFrame(const Keys& keys, int tier);
};

}  // namespace game
