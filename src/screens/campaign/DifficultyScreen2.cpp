/*
 * Runs one screen for two kinds of level, encounters and challenges, with challengeMode deciding
 * what is shown and which battle starts. openDifficulty fixes the mode and level, resets the
 * choice, draws through refresh and passes slide_ the callback that hooks the buttons. Both modes
 * share the boss row; the mini-map, tier frames and tier labels belong to encounters and are
 * hidden for a challenge. fight turns mode and level into the single code it passes on to the
 * campaign.
 */
#include "screens/campaign/DifficultyScreen2.h"

#include <array>

#include "basedata/BaseDataMap.h"
#include "data/DataManager.h"
#include "screens/campaign/CampaignProgress.h"
#include "screens/campaign/CampaignScreens.h"
#include "screens/progress/MenuFlow.h"
#include "tables/Img.h"
#include "tables/RunStateLayout.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/MenuSounds.h"
#include "ui/ImageFactory.h"

namespace game {

namespace {

// Encounter level 1 shows map801; challenge level 0 shows map700n, with the closing n added in
// drawLevel.
constexpr int kEncounterPictures = 800;
constexpr int kChallengePictures = 700;

struct Marker {
    char letter;
    const char* picture;
};
// Tested in this order: the first letter a layout text holds chooses the picture.
constexpr std::array<Marker, 9> kMarkers = {{
    {'a', "image236"}, {'b', "image236"}, {'c', "image236"}, {'d', "image234"}, {'f', "image234"},
    {'w', "image237"}, {'x', "image234"}, {'y', "image237"}, {'z', "image234"},
}};

struct GroundPicture {
    int value;
    const char* picture;
};
constexpr std::array<GroundPicture, 4> kGrounds = {{
    {Ground::player, "image237"}, {Ground::neutral, "image233"}, {Ground::heroes, "image234"}, {Ground::rock, "image235"},
}};

void showPair(Img& img, const std::string& layer, const char* fight, const char* close, bool shown) {
    img.at(layer + fight).setVisible(shown);
    img.at(layer + close).setVisible(shown);
}

}  // namespace

// The first two strings are the prefixes EncounterDifficultyBuild gives the boss and tier widgets,
// the third is the layer of the boss card; both places have to agree.
const DifficultyRows::Keys& DifficultyScreen2::keys() {
    static const DifficultyRows::Keys keys{"floor2hero", "difficulty2", "diffinfo2stage"};
    return keys;
}

const char* DifficultyScreen2::miniMapPicture(const core::Value& value) {
    if (value.isText()) {
        const std::string_view text = value.textView();
        // The table's order wins over the order in the text: "zb" gives image236, because b is
        // tested before z. A text with none of the letters ends in null.
        for (const Marker& marker : kMarkers) {
            if (text.find(marker.letter) != std::string_view::npos) return marker.picture;
        }
        return nullptr;
    }
    if (!value.isNumber()) return nullptr;
    for (const GroundPicture& ground : kGrounds) {
        if (value.toNumber() == ground.value) return ground.picture;
    }
    return nullptr;
}

void DifficultyScreen2::openDifficulty(SpArr& spArr, Sysinfo& sysinfo, Img& img, int index, bool challenge,
                                       const std::string& layer) {
    if (!slide_.canOpen()) return;
    layer_ = layer;
    sysinfo.system->playSound(spArr, MenuSounds::open);
    // Set before anything is drawn, because the drawing methods and tierOpen branch on it.
    challengeMode = challenge;
    floor_ = index;
    values = DifficultyRows::ownedBosses(sysinfo);
    DifficultyRows::unlightBoss(img, sysinfo, keys(), bossSlot);
    // refresh does not touch these two pictures or the button pairs below, so they follow the mode
    // only through a new opening.
    sysinfo.images->setPicture(img, sysinfo, layer_ + "bg6", challengeMode ? "info389" : "info200");
    sysinfo.images->setPicture(img, sysinfo, layer_ + "bg8", challengeMode ? "info387" : "info201");
    showPair(img, layer_, "fight", "close", !challengeMode);
    showPair(img, layer_, "fight2", "close2", challengeMode);
    bossSlot = -1;
    difficulty = 0;
    closeRequested = false;
    refresh(spArr, sysinfo, img, index);
    slide_.open(spArr, sysinfo, img, layer_, [this, &spArr, &sysinfo, &img] { hookHandlers(spArr, sysinfo, img); });
}

// index chooses the level's picture and the mini-map, while the tier labels are read for floor_,
// so the two need to be equal for the screen to show one level.
void DifficultyScreen2::refresh(SpArr& spArr, Sysinfo& sysinfo, Img& img, int index, const std::string& layer) {
    refreshDifficultyButtons(spArr, sysinfo, img);
    selectBoss(spArr, sysinfo, img, 0);
    DifficultyRows::drawBosses(img, sysinfo, keys(), values);
    drawLevel(sysinfo, img, index, layer);
    drawMiniMap(sysinfo, img, index);
    drawTierLabels(sysinfo, img);
}

// info and otherinfo are built on the same place, so exactly one of them is made visible.
void DifficultyScreen2::drawLevel(Sysinfo& sysinfo, Img& img, int index, const std::string& layer) {
    img.at(layer + "info").setVisible(!challengeMode);
    img.at(layer + "bg9").setVisible(!challengeMode);
    img.at(layer + "otherinfo").setVisible(challengeMode);
    if (challengeMode) {
        sysinfo.images->setPicture(img, sysinfo, layer + "otherinfo", "map" + std::to_string(kChallengePictures + index) + "n");
    } else {
        sysinfo.images->setPicture(img, sysinfo, layer + "info", "map" + std::to_string(kEncounterPictures + index));
    }
}

void DifficultyScreen2::drawMiniMap(Sysinfo& sysinfo, Img& img, int index) {
    const int tiles = sysinfo.columns * sysinfo.rows;
    // A challenge has no mini-map: its empty layout is never read, as the loop below only hides
    // the tiles in that mode.
    const core::Value layout =
        challengeMode ? core::Value() : sysinfo.data->deepCopy(sysinfo.data->basedatamap->encounterMaps.get(index));
    for (int tile = 0; tile < tiles; ++tile) {
        const std::string key = "diffland" + std::to_string(tile);
        img.at(key).setVisible(!challengeMode);
        if (challengeMode) continue;
        if (const char* picture = miniMapPicture(layout.get(tile))) sysinfo.images->setPicture(img, sysinfo, key, picture);
    }
}

void DifficultyScreen2::drawTierLabels(Sysinfo& sysinfo, Img& img) {
    // Visibility is set both ways each time, since an earlier opening in the other mode may have
    // left the labels hidden. Tier 0 gets no picture below, because its label does not depend on
    // progress.
    for (int tier = 0; tier < DifficultyRows::kTiers; ++tier) {
        img.at("difficulty2name" + std::to_string(tier)).setVisible(!challengeMode);
    }
    if (challengeMode) return;
    const bool won = CampaignProgress::encounterStars(sysinfo, floor_) != 0;
    const bool wonHigher = CampaignProgress::encounterTier(sysinfo, floor_) != 0;
    sysinfo.images->setPicture(img, sysinfo, "difficulty2name1", won ? "image021" : "image026");
    sysinfo.images->setPicture(img, sysinfo, "difficulty2name2", wonHigher ? "image024" : "image027");
}

void DifficultyScreen2::refreshDifficultyButtons(SpArr&, Sysinfo& sysinfo, Img& img) {
    // tierOpen accepts only tier 0 for a challenge, so there is no choice to show in that mode.
    for (int tier = 0; tier < DifficultyRows::kTiers; ++tier) {
        img.at(DifficultyRows::tierFrame(keys(), tier)).setVisible(!challengeMode);
    }
    if (!challengeMode) DifficultyRows::drawTiers(img, sysinfo, keys(), difficulty);
}

void DifficultyScreen2::selectBoss(SpArr& spArr, Sysinfo& sysinfo, Img& img, int index) {
    DifficultyRows::chooseBoss(spArr, sysinfo, img, keys(), values, bossSlot, index);
}

void DifficultyScreen2::hookHandlers(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    // Both pairs get handlers in either mode; which pair can be seen was settled at opening.
    for (const char* suffix : {"fight", "fight2"}) {
        slide_.onPressed(img, layer_ + suffix, [this, &spArr, &sysinfo, &img] { fight(spArr, sysinfo, img); });
    }
    for (const char* suffix : {"close", "close2"}) {
        slide_.onPressed(img, layer_ + suffix, [this, &spArr, &sysinfo] { slide_.close(spArr, sysinfo); });
    }
    slide_.onFrame(spArr, [this] {
        if (closeRequested) slide_.release();
    });
}

bool DifficultyScreen2::tierOpen(const Sysinfo& sysinfo, int tier) const {
    return challengeMode ? tier == 0 : CampaignProgress::encounterTierOpen(sysinfo, floor_, tier);
}

void DifficultyScreen2::fight(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    if (!tierOpen(sysinfo, difficulty)) {
        sysinfo.system->playSound(spArr, MenuSounds::error);
        return;
    }
    // levelCode keeps the modes apart: level 1 goes out as 1001 for an encounter and as 2001 for a
    // challenge.
    sysinfo.menuFlow->campaign->startBattle(spArr, sysinfo, img, levelCode(), difficulty, values.at(bossSlot));
}


void DifficultyScreen2::back(SpArr& spArr, Sysinfo& sysinfo) { slide_.close(spArr, sysinfo); }

}  // namespace game
