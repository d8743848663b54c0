/*
 * Ends a battle: pays the prize and drops the saved battle under one hold on the store, then
 * slides the result layer in and waits for the player to open the box and leave. The settlement
 * made in settleAndDrop travels through open and slideIn into opening_, where bind picks it up for
 * the box button. The box's face and prizeKind together decide what a tap on it shows. The steps
 * run under separate error guards, so a failure in one still lets the following ones run.
 */
#include "screens/progress/ResultScreen.h"

#include <array>
#include <memory>

#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "platform/display/Button.h"
#include "platform/display/ErrorReporter.h"
#include "platform/store/Store.h"
#include "screens/progress/BattleSettlement.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/RelicScreen.h"
#include "shop/Shop.h"
#include "tables/BattleFlow.h"
#include "tables/LevelCode.h"
#include "tables/RunStateLayout.h"
#include "ui/EffectSpawner.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"

namespace game {

using core::Value;
using L = PlayerDataLayout;
using S = BattleSettlement;

namespace {

constexpr const char* kFailTip = "failtip";
constexpr const char* kBoxName = "winboxname";
constexpr const char* kBoxTip = "winboxtip";
constexpr const char* kStars = "winstart";
constexpr const char* kPrize = "winshengwu";
constexpr const char* kGemAmount = "wingetzuan";
constexpr const char* kUnitName = "winget";
constexpr const char* kUnitPicture = "wingettype";
constexpr const char* kBattleGems = "uizuannum";

void setShown(Img& img, const char* name, bool shown) { img.at(name).setVisible(shown); }

platform::Button& closeButton(Img& img, const std::string& layer) {
    return img.as<platform::Button>(layer + "close");
}

// The build target whose platform has a leaderboard and achievements.
constexpr int kLeaderboardTarget = 1;
constexpr const char* kLeaderboard = "ufdKilled";
// Floors are indexed from 0, so this is the thirtieth.
constexpr int kLastStoryFloor = 29;
constexpr int kEncounterLevels = 18;
constexpr int kBosses = 6;

struct Achievement {
    int frame;
    const char* id;
};
// Frames must ascend, since the listener is removed at the last entry's frame and a later one
// would never come. They must also differ: raise writes the same two fields each time, so two
// achievements in one frame would leave only the second id.
constexpr std::array<Achievement, 4> kAchievements = {{
    {5, "allstory"},
    {10, "allencounter"},
    {15, "allunit"},
    {20, "allcollection"},
}};

// A star count above 0; a missing entry reads as no number, which is never above 0.
bool hasStars(const Value& entry) { return entry.toNumber() > 0; }

bool lastStoryFloorCleared(const Value& playerData) {
    return hasStars(playerData.get(L::storyStates).get(kLastStoryFloor));
}

bool anyEncounterCleared(const Value& playerData) {
    const Value stars = playerData.get(L::encounterStars);
    for (int level = 0; level < kEncounterLevels; ++level) {
        if (hasStars(stars.get(level))) return true;
    }
    return false;
}

// Every monster of the unit list and every boss. Monsters outside the list's 18 are
// not needed.
bool ownsEveryUnit(const Sysinfo& sysinfo) {
    const Value monsters = sysinfo.playerData.get(L::monsters);
    const Value order = sysinfo.data->mobOrder;
    for (std::size_t i = 0; i < order.length(); ++i) {
        // Owning a unit means that its entry is present; its level plays no part. The order's
        // entries serve as indexes into the saved monsters.
        if (!monsters.get(order.get(i)).isPresent()) return false;
    }
    const Value bosses = sysinfo.playerData.get(L::bosses);
    for (int boss = 0; boss < kBosses; ++boss) {
        if (!bosses.get(boss).isPresent()) return false;
    }
    return true;
}

// One call's run over the frames of "stage": its counter and the conditions as they
// stood at the call.
struct AchievementRun {
    platform::Store* store = nullptr;
    std::array<bool, kAchievements.size()> earned{};
    int frame = 0;
    // Weak because the stage's listener holds this run; a strong pointer back would keep the two
    // alive through each other.
    std::weak_ptr<platform::Container> layer;
    platform::ListenerId listener = 0;

    void stepAchievements() {
        ++frame;
        for (std::size_t i = 0; i < kAchievements.size(); ++i) {
            if (frame != kAchievements[i].frame) continue;
            if (frame == kAchievements.back().frame) {
                if (auto stage = layer.lock()) stage->removeEventListener(listener);
            }
            if (earned[i]) raise(kAchievements[i].id);
        }
    }

    void raise(const char* id) const {
        const Value data = store->data();
        data["achieid"] = id;
        data["achieupdata"] = true;
    }
};

}  // namespace

// Does nothing on other build targets. Otherwise it submits the kill total at once and spreads the
// achievements over the coming frames of the stage.
void ResultScreen::submitProgress(Sysinfo& sysinfo, SpArr& spArr) {
    platform::Store& store = *sysinfo.system->store;
    const Value data = store.data();
    if (!data.get("state").strictEquals(kLeaderboardTarget)) return;

    // The total that countKills adds to, which is why the kills are counted during settling,
    // before the layer slides in.
    data["scorenum"] = data.get("addnum");
    data["scoreid"] = kLeaderboard;
    data["scoreupdata"] = true;

    auto run = std::make_shared<AchievementRun>();
    run->store = &store;
    // In the order of kAchievements, since the run pairs the two by index. With only the first and
    // third true, "allstory" is raised at frame 5 and "allunit" at frame 15.
    run->earned = {lastStoryFloorCleared(sysinfo.playerData), anyEncounterCleared(sysinfo.playerData),
                   ownsEveryUnit(sysinfo), sysinfo.menuFlow->relicScreen->relicsBelowMax(sysinfo).empty()};
    platform::Container& stage = spArr.at("stage");
    run->layer = std::static_pointer_cast<platform::Container>(stage.shared_from_this());
    run->listener = stage.addEventListener(platform::event::EnterFrame,
                                           [run](platform::Event&) { run->stepAchievements(); });
}

void ResultScreen::open(Img& img, Sysinfo& sysinfo, SpArr& spArr, bool won, const std::string& layer) {
    BattleFlow& flow = *sysinfo.battleFlow;
    if (flow.battleOver) return;
    // Set before anything that can fail, so a second call for the same battle returns above and
    // never pays again.
    flow.battleOver = true;
    lastWon = won;
    // An opening the last battle never closed starts afresh.
    sysinfo.system->screens().release(layer_);
    layer_ = layer;
    Opening opening;
    {
        // The prize and the drop of the battle it pays for are one write: a kill leaves
        // the battle unpaid and resumable, or paid and gone.
        const platform::Store::Hold oneWrite(*sysinfo.system->store);
        settleAndDrop(img, sysinfo, spArr, won, layer, opening);
    }
    // By now the prize is settled and the battle dropped, so an error while sliding in leaves both
    // as they are.
    platform::ErrorReporter::guard("result screen", [&] { slideIn(img, sysinfo, spArr, layer, opening); });
}

void ResultScreen::settleAndDrop(Img& img, Sysinfo& sysinfo, SpArr& spArr, bool won, const std::string& layer,
                                 Opening& opening) {
    const bool settled = platform::ErrorReporter::guard("result screen", [&] {
        // Made first, so a failure further down still leaves a settlement for the box. If making
        // it fails, opening stays null and bind leaves the box without a handler.
        opening = std::make_shared<BattleSettlement>(img, sysinfo, layer);
        for (const char* hidden : {kPrize, "wingetbg", "wingetbg2", kUnitName, kUnitPicture}) {
            setShown(img, hidden, false);
        }
        spArr.at(kGemAmount).setVisible(false);
        sysinfo.images->setPicture(img, sysinfo, kBoxName, "info224");
        countKills(sysinfo);
        const bool challenge = LevelCode(opening->levelCode).kind() == LevelCode::Kind::Challenge;
        // A challenge takes the win display even when won is false, because it pays by score;
        // showWin then plays the fail sound for it.
        if (won || challenge) {
            showWin(img, sysinfo, spArr, *opening);
        } else {
            showFail(img, sysinfo, spArr, layer);
        }
    });
    // Whatever went wrong, the player can leave and the finished battle cannot come back.
    if (!settled) {
        platform::ErrorReporter::guard("result screen", [&] { closeButton(img, layer).setEnabled(true); });
    }
    platform::ErrorReporter::guard("result screen", [&] { dropSavedBattle(sysinfo); });
}

void ResultScreen::countKills(Sysinfo& sysinfo) {
    // Runs for lost battles as well as won ones. A stored total of 120 and 8 kills give 128; with
    // no kills the store is not touched.
    const double kills = sysinfo.runState.get(RunStateLayout::record).get(BattleRecord::heroesKilled).toNumber();
    if (kills == 0) return;
    platform::Store& store = *sysinfo.system->store;
    const Value data = store.data();
    data.set("addnum", Value(data.get("addnum").toNumber() + kills));
    store.flush();
    store.close();
}

// At rest the close button and the box answer, and the progress goes to the platform.
void ResultScreen::slideIn(Img& img, Sysinfo& sysinfo, SpArr& spArr, const std::string& layer,
                           const Opening& opening) {
    // Must be set before the layer opens, because bind reads it to hook the box.
    opening_ = opening;
    ScreenStack& screens = sysinfo.system->screens();
    screens.open(spArr, sysinfo, img, layer, *this);
    screens.onBack(layer, [this, &img, &sysinfo, &spArr, layer] {
        // The back key obeys the close button's state, so after a win it can't leave before the
        // box has been opened.
        if (sysinfo.system->screens().isOpen(layer) && closeButton(img, layer).enabled()) close(img, sysinfo, spArr);
    });
}

void ResultScreen::bind(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    bindings_.bind(img, layer_ + "close", [this, &img, &sysinfo, &spArr] { close(img, sysinfo, spArr); });
    if (opening_) {
        // The handler holds its own shared pointer, so the settlement lives as long as the
        // binding, whatever happens to opening_.
        bindings_.bind(img, S::kBox, [this, &img, &sysinfo, &spArr, opening = opening_] {
            openPrizeBox(img, sysinfo, spArr, *opening);
        });
    }
    submitProgress(sysinfo, spArr);
}

void ResultScreen::unbind() {
    // Clearing the handlers and then opening_ lets go of both holds this screen has on the
    // settlement.
    bindings_.clear();
    opening_.reset();
}

void ResultScreen::dropSavedBattle(Sysinfo& sysinfo) {
    platform::Store& store = *sysinfo.system->store;
    store.data().set("gamedata", Value());
    store.flush();
    store.close();
}

void ResultScreen::showFail(Img& img, Sysinfo& sysinfo, SpArr& spArr, const std::string& layer) {
    sysinfo.system->playSound(spArr, "res/sound/fail.mp3");
    // A lost battle has no box to open, so the player may leave at once.
    closeButton(img, layer).setEnabled(true);
    setShown(img, kFailTip, true);
    for (const char* hidden : {kStars, S::kBox, kBoxName}) setShown(img, hidden, false);
    sysinfo.images->setPicture(img, sysinfo, layer + "bg3", "info220");
    sysinfo.images->setPicture(img, sysinfo, kBoxTip, "info221");
}

void ResultScreen::showWin(Img& img, Sysinfo& sysinfo, SpArr& spArr, BattleSettlement& opening) {
    const bool challenge = LevelCode(opening.levelCode).kind() == LevelCode::Kind::Challenge;
    sysinfo.system->playSound(spArr, challenge ? "res/sound/fail.mp3" : "res/sound/win.mp3");
    sysinfo.images->setPicture(img, sysinfo, opening.layer + "bg3", "info219");
    // Stays disabled until openPrizeBox or revealPrize enables it, so the player sees the prize
    // before leaving. If settling fails, settleAndDrop enables it instead.
    closeButton(img, opening.layer).setEnabled(false);
    setShown(img, kFailTip, false);
    for (const char* shown : {S::kBox, kBoxName, kStars}) setShown(img, shown, true);
    sysinfo.images->setPicture(img, sysinfo, kBoxTip, "info223");
    sysinfo.images->setPicture(img, sysinfo, S::kBoxFace, S::kClosedBox);
    sysinfo.images->setPicture(img, sysinfo, kStars, S::kNoStars);
    // Comes last because settling puts the battle's stars in "winstart" and may change the box's
    // face; the resets above would wipe out both if they ran after it.
    opening.settle();
}

// The box's face is the state. An item or relic face reveals its prize directly, a closed face
// goes by prizeKind, and any other face, the opened one included, ignores the tap, so a box opens
// only once.
void ResultScreen::openPrizeBox(Img& img, Sysinfo& sysinfo, SpArr& spArr, BattleSettlement& opening) {
    ImageFactory& images = *sysinfo.images;
    if (images.showsPicture(img, sysinfo, S::kBoxFace, S::kItemBox)) return revealPrize(img, sysinfo, spArr, opening);
    if (images.showsPicture(img, sysinfo, S::kBoxFace, S::kRelicBox)) {
        return revealPrize(img, sysinfo, spArr, opening, false);
    }
    if (!images.showsPicture(img, sysinfo, S::kBoxFace, S::kClosedBox)) return;
    images.setPicture(img, sysinfo, S::kBoxFace, S::kOpenedBox);
    closeButton(img, opening.layer).setEnabled(true);
    sysinfo.system->playSound(spArr, "res/sound/get.mp3");
    const std::string& kind = opening.prizeKind;
    if (kind.empty() || kind == S::kFixedGems) {
        images.setPicture(img, sysinfo, kBoxName, "info228");
        spArr.at(kGemAmount).setVisible(true);
        // Draws the balance from the player data, which already includes the prize; nothing is
        // added here.
        sysinfo.numbers->writeNumber(sysinfo.playerData.get(L::scalars).get(L::firstCurrency), img, sysinfo,
                                     kBattleGems, NumberWidgets::kFourGlyphs, 2);
    } else if (kind == S::kRandomItem) {
        revealPrize(img, sysinfo, spArr, opening);
    } else if (kind == S::kRandomRelic) {
        revealPrize(img, sysinfo, spArr, opening, false);
    } else {
        // What remains is a unit's picture name, which can't be mistaken for a marker. The unit's
        // picture and name take the place of the box.
        for (const char* hidden : {kPrize, kBoxName, S::kBox}) setShown(img, hidden, false);
        spArr.at(kGemAmount).setVisible(false);
        setShown(img, kUnitPicture, true);
        images.setPicture(img, sysinfo, kUnitPicture, kind);
        setShown(img, kUnitName, true);
        images.setPicture(img, sysinfo, kUnitName, kind + "n");
    }
    sysinfo.effects->texiao(img, sysinfo, spArr, EffectSpawner::boxSparkle(img.at(S::kBox), sysinfo, opening.layer));
}

void ResultScreen::revealPrize(Img& img, Sysinfo& sysinfo, SpArr& spArr, BattleSettlement& opening, bool isItem) {
    ImageFactory& images = *sysinfo.images;
    const Value pictures = isItem ? sysinfo.shop->slotPictures : sysinfo.menuFlow->relicScreen->relicPictures;
    // The pick indexes the shop's pictures for an item and the relic pictures for a relic, so it
    // must have been set by the settlement and not still be -1. Relic 2, for example, shows
    // "image101", with "image101n" as its name and "image101b" as its description.
    const std::string picture = pictures.get(opening.pick).toText();
    images.setPicture(img, sysinfo, S::kBoxFace, S::kOpenedBox);
    closeButton(img, opening.layer).setEnabled(true);
    setShown(img, kPrize, true);
    setShown(img, S::kBox, false);
    images.setPicture(img, sysinfo, kPrize, picture);
    images.setPicture(img, sysinfo, kBoxName, picture + "n");
    images.setPicture(img, sysinfo, kBoxTip, picture + "b");
    setShown(img, kStars, false);
    sysinfo.system->playSound(spArr, "res/sound/get.mp3");
    sysinfo.effects->texiao(img, sysinfo, spArr, EffectSpawner::boxSparkle(img.at(S::kBox), sysinfo, opening.layer));
}

void ResultScreen::close(Img& img, Sysinfo& sysinfo, SpArr& spArr) {
    // The battle's leaving hides the screen with it.
    sysinfo.system->screens().release(layer_);
    sysinfo.system->playSound(spArr, "res/sound/open.mp3");
    sysinfo.images->leaveBattle(spArr, img, sysinfo);
}

}  // namespace game
