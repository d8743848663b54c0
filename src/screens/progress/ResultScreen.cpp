#include "screens/progress/ResultScreen.h"

#include <array>
#include <memory>

#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "platform/store/Store.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/RelicScreen.h"
#include "turns/BattleFlow.h"

namespace game {

using core::Value;
using L = PlayerDataLayout;

namespace {

// The build target whose platform has a leaderboard and achievements.
constexpr int kLeaderboardTarget = 1;
constexpr const char* kLeaderboard = "ufdKilled";
constexpr int kLastStoryFloor = 29;
constexpr int kEncounterLevels = 18;
constexpr int kBosses = 6;

struct Achievement {
    int frame;
    const char* id;
};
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

void ResultScreen::submitProgress(Sysinfo& sysinfo, SpArr& spArr) {
    platform::Store& store = *sysinfo.system->store;
    const Value data = store.data();
    if (!data.get("state").strictEquals(kLeaderboardTarget)) return;

    data["scorenum"] = data.get("addnum");
    data["scoreid"] = kLeaderboard;
    data["scoreupdata"] = true;

    auto run = std::make_shared<AchievementRun>();
    run->store = &store;
    run->earned = {lastStoryFloorCleared(sysinfo.playerData), anyEncounterCleared(sysinfo.playerData),
                   ownsEveryUnit(sysinfo), sysinfo.menuFlow->relicScreen->relicsBelowMax(sysinfo).empty()};
    platform::Container& stage = spArr.at("stage");
    run->layer = std::static_pointer_cast<platform::Container>(stage.shared_from_this());
    run->listener = stage.addEventListener(platform::event::EnterFrame,
                                           [run](platform::Event&) { run->stepAchievements(); });
}

void ResultScreen::open(Img&, Sysinfo& sysinfo, SpArr& sparr, bool won, const std::string& layer) {
    sysinfo.battleFlow->battleOver = true;
    lastWon = won;
    if (sparr.has(layer)) sysinfo.system->screens().show(sparr, layer);
}

}  // namespace game
