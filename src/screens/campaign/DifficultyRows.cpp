/*
 * Draws the boss and tier rows for both difficulty screens and holds no state of its own: the
 * keys, the boss list and the chosen slot come from the calling screen. ownedBosses supplies the
 * list that drawBosses shows and chooseBoss indexes, so both must be given the same one.
 */
#include "screens/campaign/DifficultyRows.h"

#include "basedata/UnitSlot.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "screens/campaign/DifficultyInfoPanel.h"
#include "screens/progress/MenuFlow.h"
#include "tables/Img.h"
#include "tables/Sysinfo.h"
#include "ui/ImageFactory.h"

namespace game {

namespace {

constexpr const char* kChosen = "button103";
constexpr const char* kPlain = "button104";

}  // namespace

std::string DifficultyRows::bossFrame(const Keys& keys, int slot) {
    return keys.bossPrefix + "bg" + std::to_string(slot);
}

std::string DifficultyRows::tierFrame(const Keys& keys, int tier) {
    return keys.tierPrefix + "button" + std::to_string(tier);
}

// The position in the player's array is the boss index, and undefined entries are gaps: with
// entries 0 and 2 defined the result is {0, 2}.
std::vector<int> DifficultyRows::ownedBosses(const Sysinfo& sysinfo) {
    const core::Value owned = sysinfo.playerData.get(PlayerDataLayout::bosses);
    std::vector<int> values;
    for (std::size_t boss = 0; boss < owned.length(); ++boss) {
        if (owned.get(boss).isDefined()) values.push_back(static_cast<int>(boss));
    }
    return values;
}

void DifficultyRows::drawBosses(Img& img, Sysinfo& sysinfo, const Keys& keys, const std::vector<int>& values) {
    for (int slot = 0; slot < kBossSlots; ++slot) {
        const std::string picture = keys.bossPrefix + std::to_string(slot);
        const bool shown = slot < static_cast<int>(values.size());
        img.at(bossFrame(keys, slot)).setVisible(shown);
        img.at(picture).setVisible(shown);
        // Slots past the list must stop here, because values[slot] would read outside the vector.
        // Bosses beyond the sixth get no slot.
        if (!shown) continue;
        const core::Value record = sysinfo.data->bosses.get(values[slot]);
        sysinfo.images->setPicture(img, sysinfo, picture, record.get(UnitSlot::texture).toText());
    }
}

void DifficultyRows::unlightBoss(Img& img, Sysinfo& sysinfo, const Keys& keys, int bossSlot) {
    // A slot of -1 means that no boss is chosen yet.
    if (bossSlot != -1) sysinfo.images->setPicture(img, sysinfo, bossFrame(keys, bossSlot), kPlain);
}

void DifficultyRows::chooseBoss(SpArr& spArr, Sysinfo& sysinfo, Img& img, const Keys& keys,
                                const std::vector<int>& values, int& bossSlot, int slot) {
    // The old frame is reset before bossSlot is overwritten. Choosing the same slot again works
    // too, as its frame is lit afterwards.
    unlightBoss(img, sysinfo, keys, bossSlot);
    bossSlot = slot;
    sysinfo.images->setPicture(img, sysinfo, bossFrame(keys, slot), kChosen);
    // slot must be an index into values; at() throws otherwise.
    const core::Value record = sysinfo.data->deepCopy(sysinfo.data->bosses.get(values.at(slot)));
    sysinfo.menuFlow->difficultyInfoPanel->setstage(spArr, sysinfo, img, record, keys.card);
}

// Every frame is redrawn, so the previously lit tier need not be known. A difficulty outside 0 to
// 2 lights none.
void DifficultyRows::drawTiers(Img& img, Sysinfo& sysinfo, const Keys& keys, int difficulty) {
    for (int tier = 0; tier < kTiers; ++tier) {
        sysinfo.images->setPicture(img, sysinfo, tierFrame(keys, tier), tier == difficulty ? kChosen : kPlain);
    }
}

}  // namespace game
