#pragma once

#include <string>
#include <vector>

#include "screens/campaign/DifficultyRows.h"
#include "ui/ScreenHooks.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The story difficulty screen, the last step before a story battle: the floor's tile
// and description, the owned bosses with the chosen one's card, three tiers with
// labels that follow the floor's progress, and the fight and close buttons. Once per
// store, for a floor whose stars entry is not 0, it points at the second tier and
// keeps fight and close locked while the hint runs.
class DifficultyScreen {
public:
    // Fight and close come back on the frame after this many frames of the hint.
    static constexpr int kHintFrames = 540;

    std::vector<int> values;  // the owned bosses, ascending; slot i shows values[i]
    int difficulty = 0;       // the chosen tier
    int bossSlot = -1;        // the chosen slot, -1 for none
    bool closeRequested = false;

    // Opens the screen for story floor `index`. Does nothing unless the screen is
    // hidden or released.
    void openDifficulty(SpArr& spArr, Sysinfo& sysinfo, Img& img, int index,
                        const std::string& layer = "difficultystage");
    void refresh(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer = "difficultystage");
    void selectBoss(SpArr& spArr, Sysinfo& sysinfo, Img& img, int index = 0,
                    const std::string& layer = "difficultystage");
    void refreshDifficultyButtons(SpArr& spArr, Sysinfo& sysinfo, Img& img);
    // The back key: closes the open screen unless the hint holds it.
    void back(SpArr& spArr, Sysinfo& sysinfo);

    // Tier 1 opens with the floor's first stars, tier 2 once tier 1 has been cleared.
    bool tierOpen(const Sysinfo& sysinfo, int tier) const;
    bool isOpen() const { return slide_.isOpen(); }
    bool hintRunning() const { return hintLock_ != -1; }
    int floor() const { return floor_; }
    const std::string& layer() const { return layer_; }
    static const DifficultyRows::Keys& keys();

private:
    void hookHandlers(SpArr& spArr, Sysinfo& sysinfo, Img& img);
    void fight(SpArr& spArr, Sysinfo& sysinfo, Img& img);
    void checkClose(Img& img);
    void startHint(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer);
    void lockButtons(Img& img, bool locked);

    int floor_ = 0;
    int hintLock_ = -1;
    int hintFrames_ = 0;
    ScreenHooks slide_;
    std::string layer_ = "difficultystage";
};

}  // namespace game
