/*
 * Routes taps and the back key to the four campaign screens and starts the chosen battle. A tap
 * goes to the one screen that is both open and on top; a list tap opens the matching difficulty
 * screen, and a tap there picks a boss or a tier through tapChoice. startBattle then clears the
 * saved state, starts the battle and puts the screens away once the battle layer is open.
 */
#include "screens/campaign/CampaignScreens.h"

#include "platform/store/Store.h"
#include "screens/campaign/CampaignProgress.h"
#include "tables/Img.h"
#include "turns/BattleScreen.h"
#include "tables/ScreenStack.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/ImageFactory.h"
#include "ui/MenuSounds.h"

namespace game {

namespace {

// Whether the picture shows and the point, in the coordinates of "stage", lies on it.
bool hits(const SpArr& spArr, const Img& img, const std::string& key, platform::Point at) {
    // A key without a picture is a miss. The bounds are taken relative to "stage" because the
    // point is given in that layer's coordinates.
    const auto picture = img.get(key);
    return picture && picture->isShowing() && picture->bounds(&spArr.at("stage")).contains(at);
}

// The first of `count` pictures `prefix` + i that the point hits, or -1.
int hitIndex(const SpArr& spArr, const Img& img, const std::string& prefix, int count, platform::Point at) {
    // Where pictures overlap, the lowest index wins.
    for (int i = 0; i < count; ++i) {
        if (hits(spArr, img, prefix + std::to_string(i), at)) return i;
    }
    return -1;
}

// A tap on a boss slot chooses that boss; on a tier frame, that tier when it is open.
template <class Screen>
void tapChoice(Screen& screen, SpArr& spArr, Sysinfo& sysinfo, Img& img, platform::Point at) {
    // Both difficulty screens work here as long as they offer keys(), values, difficulty,
    // selectBoss, tierOpen and refreshDifficultyButtons.
    const auto& keys = Screen::keys();
    // Only as many slots are tested as there are bosses in values, so a hit is a valid index into
    // it.
    const int slot = hitIndex(spArr, img, keys.bossPrefix + "bg", static_cast<int>(screen.values.size()), at);
    if (slot >= 0) {
        sysinfo.system->playSound(spArr, MenuSounds::click);
        screen.selectBoss(spArr, sysinfo, img, slot);
        return;
    }
    const int tier = hitIndex(spArr, img, keys.tierPrefix + "button", DifficultyRows::kTiers, at);
    if (tier < 0) return;
    // A closed tier gives the error sound and leaves the current choice as it was.
    if (!screen.tierOpen(sysinfo, tier)) {
        sysinfo.system->playSound(spArr, MenuSounds::error);
        return;
    }
    sysinfo.system->playSound(spArr, MenuSounds::click);
    // The tier is stored before the refresh so that the frames are redrawn for the new choice.
    screen.difficulty = tier;
    screen.refreshDifficultyButtons(spArr, sysinfo, img);
}

}  // namespace

// The handlers keep this object, spArr and sysinfo by reference, so all three must outlive their
// registration.
void CampaignScreens::attach(SpArr& spArr, Sysinfo& sysinfo) {
    ScreenStack& screens = sysinfo.system->screens();
    screens.onBack(floorScreen.layer(), [this, &spArr, &sysinfo] { floorScreen.back(spArr, sysinfo); });
    screens.onBack(floorScreen2.layer(), [this, &spArr, &sysinfo] { floorScreen2.back(spArr, sysinfo); });
    screens.onBack(difficultyScreen.layer(), [this, &spArr, &sysinfo] { difficultyScreen.back(spArr, sysinfo); });
    screens.onBack(difficultyScreen2.layer(), [this, &spArr, &sysinfo] { difficultyScreen2.back(spArr, sysinfo); });
}

bool CampaignScreens::onTop(const SpArr& spArr, const Sysinfo& sysinfo, bool open, const std::string& layer) const {
    return open && sysinfo.system->screens().isOnTop(spArr, layer);
}

// At most one branch runs, so a tap that opens a difficulty screen is not also handled by that
// screen. With none of the four on top, the tap does nothing.
void CampaignScreens::tap(SpArr& spArr, Sysinfo& sysinfo, Img& img, platform::Point at) {
    if (onTop(spArr, sysinfo, difficultyScreen.isOpen(), difficultyScreen.layer())) {
        tapStoryChoice(spArr, sysinfo, img, at);
    } else if (onTop(spArr, sysinfo, difficultyScreen2.isOpen(), difficultyScreen2.layer())) {
        tapLevelChoice(spArr, sysinfo, img, at);
    } else if (onTop(spArr, sysinfo, floorScreen.isOpen(), floorScreen.layer())) {
        tapStoryList(spArr, sysinfo, img, at);
    } else if (onTop(spArr, sysinfo, floorScreen2.isOpen(), floorScreen2.layer())) {
        tapLevelList(spArr, sysinfo, img, at);
    }
}

// A locked floor's tile takes no tap.
void CampaignScreens::tapStoryList(SpArr& spArr, Sysinfo& sysinfo, Img& img, platform::Point at) {
    const int tile = hitIndex(spArr, img, "floorbg", FloorScreen::kTilesPerPage, at);
    if (tile < 0) return;
    // The tile number counts within one page; floorOfTile turns it into the floor that the
    // progress check and the difficulty screen expect.
    const int floor = floorScreen.floorOfTile(tile);
    if (CampaignProgress::floorOpen(sysinfo, floor)) difficultyScreen.openDifficulty(spArr, sysinfo, img, floor);
}

// An entry that stands for no level shows no picture and takes no tap.
void CampaignScreens::tapLevelList(SpArr& spArr, Sysinfo& sysinfo, Img& img, platform::Point at) {
    const int entry = hitIndex(spArr, img, "floor2bg", FloorScreen2::kEntriesPerPage, at);
    // The frame alone is not enough for a hit: the entry's own picture must be showing as well.
    // The level is checked once more below, since a negative one stands for no level.
    if (entry < 0 || !img.at("floor2info" + std::to_string(entry)).isShowing()) return;
    const int level = floorScreen2.levelOfEntry(sysinfo, entry);
    if (level >= 0) difficultyScreen2.openDifficulty(spArr, sysinfo, img, level, floorScreen2.challengeMode);
}

void CampaignScreens::tapStoryChoice(SpArr& spArr, Sysinfo& sysinfo, Img& img, platform::Point at) {
    tapChoice(difficultyScreen, spArr, sysinfo, img, at);
}

void CampaignScreens::tapLevelChoice(SpArr& spArr, Sysinfo& sysinfo, Img& img, platform::Point at) {
    tapChoice(difficultyScreen2, spArr, sysinfo, img, at);
}

// The old run state and the stored "gamedata" are cleared before the new battle is started, so the
// clearing cannot wipe what the start sets up. Whether the battle started is read from its layer
// being open, not from a return value.
void CampaignScreens::startBattle(SpArr& spArr, Sysinfo& sysinfo, Img& img, int levelCode, int tier, int bossIndex) {
    sysinfo.runState = core::Value();
    platform::Store& store = *sysinfo.system->store;
    store.data().set("gamedata", core::Value());
    store.flush();
    store.close();
    sysinfo.images->startBattle(spArr, img, sysinfo, levelCode, tier, bossIndex);
    // A battle that could not start leaves the player where they chose it.
    if (!sysinfo.system->screens().isOpen(BattleScreen::kLayer)) return;
    // All four screens are asked to close, whichever one led here, so neither list stays open
    // behind the battle.
    floorScreen.closeRequested = true;
    floorScreen2.closeRequested = true;
    difficultyScreen.closeRequested = true;
    difficultyScreen2.closeRequested = true;
    ScreenStack& screens = sysinfo.system->screens();
    // The list holds pointers to the layer keys, which avoids copying the strings.
    for (const std::string* layer : {&floorScreen.layer(), &floorScreen2.layer(), &difficultyScreen.layer(),
                                     &difficultyScreen2.layer()}) {
        screens.hide(spArr, *layer);
    }
}

}  // namespace game
