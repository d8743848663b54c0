/*
 * Fills the unit list's tiles and gem counter from the player data, opens and closes the list
 * through its screen hooks, and resets all units' skills for a refund. Opening draws the current
 * state first, then slides the list in and hooks its buttons in the callback given to the hooks.
 * The reset button only asks; the work runs as the action handed to the confirmation. The stored
 * callbacks keep references to the tables and to this object, so both must outlive them.
 */
#include "screens/progress/UnitListScreen.h"

#include <algorithm>

#include "basedata/RuleConstants.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "data/PlayerDataWriter.h"
#include "platform/store/Store.h"
#include "screens/progress/SkillRefund.h"
#include "shop/Shop.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"

namespace game {

using core::Value;
using L = PlayerDataLayout;

namespace {

constexpr const char* kUnowned = "image044";
constexpr int kBosses = 6;

}  // namespace

void UnitListScreen::drawGems(Img& img, Sysinfo& sysinfo, const std::string& layer) {
    sysinfo.numbers->writeNumber(sysinfo.playerData.get(L::scalars).get(L::firstCurrency), img, sysinfo,
                                 layer + "zuan", NumberWidgets::kFourGlyphs, 2);
}

// A unit counts as owned when the player data holds an entry for it, whatever the entry contains.
// The layer name reaches only the gem counter, since the tile names carry no layer prefix.
void UnitListScreen::refresh(SpArr& /*spArr*/, Sysinfo& sysinfo, Img& img, const std::string& layer) {
    const DataManager& data = *sysinfo.data;
    ImageFactory& images = *sysinfo.images;
    drawGems(img, sysinfo, layer);
    const Value monsters = sysinfo.playerData.get(L::monsters);
    for (std::size_t i = 0; i < data.mobOrder.length(); ++i) {
        // The tile number is a place in the display order, not the monster's number. If place 0 of
        // mobOrder held 5, tile "upgramob0" would show monster 5, so ownership and picture are
        // both looked up by the monster.
        const Value monster = data.mobOrder.get(i);
        const bool owned = monsters.get(monster).isPresent();
        images.setPicture(img, sysinfo, "upgramob" + std::to_string(i),
                          owned ? data.mobNames.get(monster).toText() : kUnowned);
    }
    const Value bosses = sysinfo.playerData.get(L::bosses);
    // Bosses have no order table: tile and boss share one number.
    for (int boss = 0; boss < kBosses; ++boss) {
        const bool owned = bosses.get(boss).isPresent();
        images.setPicture(img, sysinfo, "upgraboss" + std::to_string(boss),
                          owned ? data.bossNames.get(boss).toText() : kUnowned);
    }
}

void UnitListScreen::open(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer) {
    if (!hooks_.canOpen()) return;
    sysinfo.system->playSound(spArr, "res/sound/open.mp3");
    // Drawn before the slide starts, so the list comes in with the present gems and units.
    refresh(spArr, sysinfo, img, layer);
    // The layer name is captured by copy because the parameter may refer to a temporary made from
    // kLayer, which is gone once open returns.
    hooks_.open(spArr, sysinfo, img, layer, [this, &spArr, &sysinfo, &img, layer] {
        hooks_.onPressed(img, layer + "shop", [&spArr, &sysinfo, &img] { sysinfo.shop->open(spArr, sysinfo, img); });
        hooks_.onPressed(img, layer + "close", [this, &spArr, &sysinfo] {
            hooks_.close(spArr, sysinfo);
        });
        hooks_.onPressed(img, layer + "reset", [this, &spArr, &sysinfo, &img] { openReset(spArr, sysinfo, img); });
    });
    sysinfo.system->screens().onBack(layer, [this, &spArr, &sysinfo] {
        hooks_.close(spArr, sysinfo);
    });
}

void UnitListScreen::openReset(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer) {
    confirmation_.open(spArr, sysinfo, img, [this, &spArr, &sysinfo, &img] { return resetAll(spArr, sysinfo, img); },
                       layer);
}

// The sum of the one-unit resets: every boss, then every monster, the companion entry
// only as monster 13's.
bool UnitListScreen::resetAll(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    // Declared first and so released last: the hold spans the take-backs, the credit, the save and
    // the derivation.
    const platform::Store::Hold oneWrite(*sysinfo.system->store);
    PlayerDataWriter copies(sysinfo);
    // Each take-back receives this running sum by reference, and the total is credited once after
    // both loops.
    double refund = SkillRefund::start();
    // A save's longer list names no further units.
    const std::size_t bosses = std::min(sysinfo.playerData.get(L::bosses).length(), sysinfo.data->bossNames.length());
    // With 7 saved entries and 6 boss names the loop runs 0 to 5; with 4 saved entries it stops
    // after 3.
    for (std::size_t boss = 0; boss < bosses; ++boss) {
        SkillRefund::takeBack(sysinfo, copies, static_cast<int>(boss), true, refund);
    }
    const std::size_t monsters =
        std::min(sysinfo.playerData.get(L::monsters).length(), sysinfo.data->mobNames.length());
    for (std::size_t monster = 0; monster < monsters; ++monster) {
        if (static_cast<int>(monster) == rule::companionEntry) continue;
        SkillRefund::takeBack(sysinfo, copies, static_cast<int>(monster), false, refund);
    }
    // Credited before the save, so the reset levels and the gems returned for them are saved
    // together.
    SkillRefund::credit(sysinfo, copies, refund);
    copies.save();
    // Needs the credited amount, so it follows the credit; the tiles stay as they are because a
    // reset changes no ownership.
    drawGems(img, sysinfo);
    sysinfo.data->deriveAll(sysinfo);
    sysinfo.system->playSound(spArr, "res/sound/get.mp3");
    return true;
}

}  // namespace game
