/*
 * Takes the player from a chosen story floor to its battle. openDifficulty resets the choice and
 * the hint state, draws everything through refresh, then passes slide_ a callback that hooks the
 * buttons and the frame check. Row drawing and boss choice go to DifficultyRows, which finds this
 * screen's widgets by keys(). hintLock_ and hintFrames_ tie the hint together: refresh may arm it,
 * checkClose counts it out, and back waits for it.
 */
#include "screens/campaign/DifficultyScreen.h"

#include "platform/display/Button.h"
#include "screens/campaign/CampaignProgress.h"
#include "screens/campaign/CampaignScreens.h"
#include "screens/campaign/OneTimeHint.h"
#include "screens/campaign/StoryFloorTile.h"
#include "screens/progress/MenuFlow.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/MenuSounds.h"
#include "ui/ImageFactory.h"

namespace game {

namespace {

constexpr int kFloorTexts = 900;
// The hint stands this far left of and above the second tier's label.
constexpr double kHintLeft = 23, kHintUp = 50;
constexpr int kHintArmed = 1;

}  // namespace

// These strings match the prefixes and the card layer in DifficultyScreenBuild::build, so a change
// on one side needs the same on the other.
const DifficultyRows::Keys& DifficultyScreen::keys() {
    static const DifficultyRows::Keys keys{"floorhero", "difficulty", "diffinfostage"};
    return keys;
}

void DifficultyScreen::openDifficulty(SpArr& spArr, Sysinfo& sysinfo, Img& img, int index, const std::string& layer) {
    if (!slide_.canOpen()) return;
    layer_ = layer;
    sysinfo.system->playSound(spArr, MenuSounds::open);
    floor_ = index;
    values = DifficultyRows::ownedBosses(sysinfo);
    // Needs the slot of the previous opening, so it comes before bossSlot is set to -1.
    DifficultyRows::unlightBoss(img, sysinfo, keys(), bossSlot);
    bossSlot = -1;
    difficulty = 0;
    closeRequested = false;
    // Uses layer_, which is set above, and comes before refresh, which may lock the buttons again
    // for the hint; clearing hintLock_ below has to precede refresh for the same reason.
    lockButtons(img, false);
    hintFrames_ = 0;
    hintLock_ = -1;
    refresh(spArr, sysinfo, img);
    slide_.open(spArr, sysinfo, img, layer_, [this, &spArr, &sysinfo, &img] { hookHandlers(spArr, sysinfo, img); });
}

void DifficultyScreen::refresh(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer) {
    refreshDifficultyButtons(spArr, sysinfo, img);
    selectBoss(spArr, sysinfo, img, 0);
    DifficultyRows::drawBosses(img, sysinfo, keys(), values);
    // Floor 0 shows info900, floor 12 info912.
    sysinfo.images->setPicture(img, sysinfo, layer + "info", "info" + std::to_string(kFloorTexts + floor_));

    const int stars = CampaignProgress::storyStars(sysinfo, floor_);
    if (stars == 0) {
        sysinfo.images->setPicture(img, sysinfo, "difficultyname1", "image026");
    } else {
        sysinfo.images->setPicture(img, sysinfo, "difficultyname1", "image021");
        // take is reached only for a floor with stars, so opening a floor without them does not
        // use up the hint.
        if (OneTimeHint::take(sysinfo, "kunnan")) startHint(spArr, sysinfo, img, layer);
    }
    const bool tierCleared = CampaignProgress::storyTier(sysinfo, floor_) != 0;
    sysinfo.images->setPicture(img, sysinfo, "difficultyname2", tierCleared ? "image024" : "image027");
    StoryFloorTile::draw(spArr, sysinfo, img, {"diffbg", "diffa", "diffb", "dnum"}, floor_);
}

void DifficultyScreen::startHint(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer) {
    const PopupMotion motion{30, 120, 0, 0, 0, -0.5, 1};
    OneTimeHint::point(spArr, sysinfo, img, {"difficultyname1", kHintLeft, kHintUp}, motion,
                       {{"info286", 0}, {"info287", 180}, {"info288", 360}}, layer);
    lockButtons(img, true);
    hintLock_ = kHintArmed;
}

void DifficultyScreen::lockButtons(Img& img, bool locked) {
    img.as<platform::Button>("fight").setEnabled(!locked);
    img.as<platform::Button>(layer_ + "close").setEnabled(!locked);
}

void DifficultyScreen::selectBoss(SpArr& spArr, Sysinfo& sysinfo, Img& img, int index, const std::string&) {
    DifficultyRows::chooseBoss(spArr, sysinfo, img, keys(), values, bossSlot, index);
}

void DifficultyScreen::refreshDifficultyButtons(SpArr&, Sysinfo& sysinfo, Img& img) {
    DifficultyRows::drawTiers(img, sysinfo, keys(), difficulty);
}

void DifficultyScreen::hookHandlers(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    slide_.onPressed(img, "fight", [this, &spArr, &sysinfo, &img] { fight(spArr, sysinfo, img); });
    slide_.onPressed(img, layer_ + "close", [this, &spArr, &sysinfo] { slide_.close(spArr, sysinfo); });
    slide_.onFrame(spArr, [this, &img] { checkClose(img); });
}

void DifficultyScreen::checkClose(Img& img) {
    // hintFrames_ grows only while the hint is armed, since && stops at the first test; the count
    // passes 540 on the 541st frame, which unlocks the buttons.
    if (hintLock_ != -1 && ++hintFrames_ > kHintFrames) {
        hintLock_ = -1;
        lockButtons(img, false);
    }
    if (closeRequested) slide_.release();
}

bool DifficultyScreen::tierOpen(const Sysinfo& sysinfo, int tier) const {
    return CampaignProgress::storyTierOpen(sysinfo, floor_, tier);
}

// A locked floor or a tier that is not open yet starts no battle, whatever the
// screen was opened for.
void DifficultyScreen::fight(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    if (!CampaignProgress::floorOpen(sysinfo, floor_) || !tierOpen(sysinfo, difficulty)) {
        sysinfo.system->playSound(spArr, MenuSounds::error);
        return;
    }
    // bossSlot is a position in values; the battle gets the boss stored there, so with values {2,
    // 5} and slot 1 it is boss 5.
    sysinfo.menuFlow->campaign->startBattle(spArr, sysinfo, img, floor_, difficulty, values.at(bossSlot));
}


// Disabled buttons do not stop the back key, so the hint is tested here too.
void DifficultyScreen::back(SpArr& spArr, Sysinfo& sysinfo) {
    if (!hintRunning()) slide_.close(spArr, sysinfo);
}

}  // namespace game
