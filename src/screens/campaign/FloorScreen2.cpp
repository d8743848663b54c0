/*
 * Shows encounter levels page by page, or the challenge levels on a single page, in one grid of
 * tiles. openFloorList fixes the mode and page, draws tiles and pager, and passes slide_ a
 * callback that hooks the handlers. levelOfEntry maps a tile to its level; refreshTiles hides
 * whatever an earlier drawing left and lets drawEncounter or drawChallenge show its own parts.
 * turnPage redraws from the new page, and closeRequested makes the frame check release the screen.
 */
#include "screens/campaign/FloorScreen2.h"

#include <algorithm>

#include "data/BigInt.h"
#include "data/PlayerDataLayout.h"
#include "screens/campaign/CampaignProgress.h"
#include "screens/campaign/PagerLook.h"
#include "screens/campaign/StoryFloorTile.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/RelicScreen.h"
#include "screens/progress/UnitListScreen.h"
#include "shop/Shop.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/MenuSounds.h"
#include "ui/NumberWidgets.h"
#include "ui/ImageFactory.h"

namespace game {

using L = PlayerDataLayout;

namespace {

// Encounter level 1 shows map801 and challenge level 0 shows map700, without the closing n that
// DifficultyScreen2 adds to its challenge picture.
constexpr int kEncounterPictures = 800;
constexpr int kChallengePictures = 700;
constexpr double kScoreOverlap = 2;

const char* encounterStarsBadge(int stars) {
    // starsPicture can return null, and the badge then falls back to image218.
    const char* won = StoryFloorTile::starsPicture(stars);
    return won ? won : "image218";
}

const char* encounterTierBadge(int tier) {
    switch (tier) {
        case -1: return "image229";
        case 1: return "image231";
        case 2: return "image228";
        // Covers 0 and every value without a case above.
        default: return "image230";
    }
}

// entry is an index into the scalars table. The value is read directly here, while the page limit
// below goes through the codec.
int startPosition(const Sysinfo& sysinfo, int entry) {
    return static_cast<int>(sysinfo.playerData.get(L::scalars).get(entry).toInteger());
}

// The last encounter page the player has bought.
int lastEncounterPage(const Sysinfo& sysinfo) {
    return static_cast<int>(sysinfo.codec->ButtontoUse(sysinfo.playerData.get(L::scalars).get(L::encounterPageLimit)));
}

}  // namespace

void FloorScreen2::openFloorList(SpArr& spArr, Sysinfo& sysinfo, Img& img, bool sound, bool challenge,
                                 const std::string& layer) {
    if (!slide_.canOpen()) return;
    layer_ = layer;
    if (sound) sysinfo.system->playSound(spArr, MenuSounds::open);
    challengeMode = challenge;
    // Tiles and pager are drawn from page, so it is settled first. For encounters the upper limit
    // is raised to at least 0, because std::clamp requires that the lower bound does not exceed
    // the upper: a limit of -1 gives page 0, and a position on page 3 with a limit of 1 gives page
    // 1.
    if (challengeMode) {
        // One page holds every challenge level, wherever the player stood in the list.
        page = 0;
        sysinfo.images->setPicture(img, sysinfo, layer_ + "bg3", "info386");
    } else {
        // A position on a page not bought opens the last page bought.
        page = std::clamp(startPosition(sysinfo, L::encounterPosition) / kEntriesPerPage, 0,
                          std::max(0, lastEncounterPage(sysinfo)));
        sysinfo.images->setPicture(img, sysinfo, layer_ + "bg3", "info217");
    }
    refreshTiles(spArr, sysinfo, img);
    refreshPager(spArr, sysinfo, img);
    slide_.open(spArr, sysinfo, img, layer_, [this, &spArr, &sysinfo, &img] {
        hookHandlers(spArr, sysinfo, img);
        closeRequested = false;
    });
}

void FloorScreen2::hookHandlers(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    slide_.onPressed(img, "floor2left", [this, &spArr, &sysinfo, &img] { turnPage(spArr, sysinfo, img, -1); });
    slide_.onPressed(img, "floor2right", [this, &spArr, &sysinfo, &img] { turnPage(spArr, sysinfo, img, 1); });
    slide_.onPressed(img, "shop2", [&spArr, &sysinfo, &img] { sysinfo.shop->open(spArr, sysinfo, img); });
    slide_.onPressed(img, "up2", [&spArr, &sysinfo, &img] { sysinfo.menuFlow->unitListScreen->open(spArr, sysinfo, img); });
    slide_.onPressed(img, "bag2", [&spArr, &sysinfo, &img] { sysinfo.menuFlow->relicScreen->open(spArr, sysinfo, img); });
    slide_.onPressed(img, layer_ + "close", [this, &spArr, &sysinfo] { slide_.close(spArr, sysinfo); });
    slide_.onFrame(spArr, [this] {
        if (closeRequested) slide_.release();
    });
}

void FloorScreen2::turnPage(SpArr& spArr, Sysinfo& sysinfo, Img& img, int step) {
    page += step;
    sysinfo.system->playSound(spArr, MenuSounds::open);
    refreshPager(spArr, sysinfo, img);
    refreshTiles(spArr, sysinfo, img);
}


void FloorScreen2::back(SpArr& spArr, Sysinfo& sysinfo) { slide_.close(spArr, sysinfo); }

// Returns -1 for a tile with no level. Challenge tiles are numbered like their levels; encounter
// tiles count on from page to page, so the last page may end in empty tiles.
int FloorScreen2::levelOfEntry(const Sysinfo& sysinfo, int entry) const {
    if (entry < 0 || entry >= kEntriesPerPage) return -1;
    if (challengeMode) return entry < kChallengeLevels ? entry : -1;
    const int level = page * kEntriesPerPage + entry;
    return level < CampaignProgress::encounterLevels(sysinfo) ? level : -1;
}

void FloorScreen2::refreshPager(SpArr&, Sysinfo& sysinfo, Img& img, const std::string&) {
    // 0 matches the single page openFloorList sets for challenges.
    const int lastPage = challengeMode ? 0 : lastEncounterPage(sysinfo);
    PagerLook::draw(img, sysinfo, {"floor2left", "floor2right", "floor2dian"}, page, lastPage);
}

void FloorScreen2::refreshTiles(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string&) {
    for (int j = 0; j < kEntriesPerPage; ++j) {
        const std::string n = std::to_string(j);
        // The optional parts are hidden first, as the other mode or a fuller page may have shown
        // them. The score sits in spArr, the other parts in img.
        for (const char* part : {"floor2a", "floor2b", "floor2othera", "floor2otherb"}) {
            img.at(part + n).setVisible(false);
        }
        spArr.at("floor2otherc" + n).setVisible(false);
        const int level = levelOfEntry(sysinfo, j);
        // Level 0 is a real level, so only negative values hide the tile.
        img.at("floor2info" + n).setVisible(level >= 0);
        if (level < 0) continue;
        if (challengeMode) {
            drawChallenge(spArr, sysinfo, img, j);
        } else {
            drawEncounter(sysinfo, img, j, level);
        }
    }
}

void FloorScreen2::drawEncounter(Sysinfo& sysinfo, Img& img, int entry, int level) {
    const std::string n = std::to_string(entry);
    sysinfo.images->setPicture(img, sysinfo, "floor2info" + n, "map" + std::to_string(kEncounterPictures + level));
    sysinfo.images->setPicture(img, sysinfo, "floor2a" + n, encounterStarsBadge(CampaignProgress::encounterStars(sysinfo, level)));
    sysinfo.images->setPicture(img, sysinfo, "floor2b" + n, encounterTierBadge(CampaignProgress::encounterTier(sysinfo, level)));
    img.at("floor2a" + n).setVisible(true);
    img.at("floor2b" + n).setVisible(true);
}

void FloorScreen2::drawChallenge(SpArr& spArr, Sysinfo& sysinfo, Img& img, int entry) {
    const std::string n = std::to_string(entry);
    sysinfo.images->setPicture(img, sysinfo, "floor2info" + n, "map" + std::to_string(kChallengePictures + entry));
    img.at("floor2othera" + n).setVisible(true);
    img.at("floor2otherb" + n).setVisible(true);
    const core::Value best = sysinfo.playerData.get(L::challengeBest).get(entry);
    // A best of 0 and an entry that is not a number both show as "--"; any other number is written
    // as stored.
    const bool none = best.toNumber() == 0 || !best.isNumber();
    sysinfo.numbers->writeNumber(none ? core::Value("--") : best, img, sysinfo, "floor2otherc" + n,
                                 NumberWidgets::kFourGlyphs, kScoreOverlap);
    spArr.at("floor2otherc" + n).setVisible(true);
}

}  // namespace game
