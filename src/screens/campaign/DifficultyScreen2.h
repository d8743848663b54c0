#pragma once

#include <string>
#include <vector>

#include "core/Value.h"
#include "screens/campaign/DifficultyRows.h"
#include "ui/ScreenHooks.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The encounter and challenge difficulty screen: the level's picture, for an
// encounter level also a mini-map of its board and three tiers; the owned bosses with
// the chosen one's card; one pair of fight and close buttons for each mode.
class DifficultyScreen2 {
public:
    static constexpr int kEncounterCodes = 1000;
    static constexpr int kChallengeCodes = 2000;

    std::vector<int> values;  // the owned bosses, ascending
    int difficulty = 0;
    int bossSlot = -1;
    bool closeRequested = false;
    bool challengeMode = false;

    // Opens the screen for encounter level `index`, or challenge level `index` when
    // `challenge`. Does nothing unless the screen is hidden or released.
    void openDifficulty(SpArr& spArr, Sysinfo& sysinfo, Img& img, int index, bool challenge,
                        const std::string& layer = "difficulty2stage");
    void refresh(SpArr& spArr, Sysinfo& sysinfo, Img& img, int index, const std::string& layer = "difficulty2stage");
    void selectBoss(SpArr& spArr, Sysinfo& sysinfo, Img& img, int index = 0);
    void refreshDifficultyButtons(SpArr& spArr, Sysinfo& sysinfo, Img& img);
    void back(SpArr& spArr, Sysinfo& sysinfo);

    // The picture of a mini-map tile for a layout value, or null when the value keeps
    // the tile's picture as it was.
    static const char* miniMapPicture(const core::Value& value);

    // A challenge is fought on tier 0 only; an encounter tier opens with the wins below it.
    bool tierOpen(const Sysinfo& sysinfo, int tier) const;
    bool isOpen() const { return slide_.isOpen(); }
    int floor() const { return floor_; }
    int levelCode() const { return (challengeMode ? kChallengeCodes : kEncounterCodes) + floor_; }
    const std::string& layer() const { return layer_; }
    static const DifficultyRows::Keys& keys();

private:
    void hookHandlers(SpArr& spArr, Sysinfo& sysinfo, Img& img);
    void fight(SpArr& spArr, Sysinfo& sysinfo, Img& img);
    void drawLevel(Sysinfo& sysinfo, Img& img, int index, const std::string& layer);
    void drawMiniMap(Sysinfo& sysinfo, Img& img, int index);
    void drawTierLabels(Sysinfo& sysinfo, Img& img);

    int floor_ = 0;
    ScreenHooks slide_;
    std::string layer_ = "difficulty2stage";
};

}  // namespace game
