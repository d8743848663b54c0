#pragma once

#include <array>
#include <functional>
#include <string>

#include "ui/ScreenHooks.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The two small panels of the title screen: the rank panel, with the heroes defeated
// in all battles and the rank they earn, which offers the leaderboard; and the
// get-app panel.
class TitlePanels {
public:
    static constexpr const char* kRank = "rankstage";
    static constexpr const char* kGetApp = "getappstage";
    // The kill totals from which the ranks after the first are earned.
    static constexpr std::array<int, 5> kRankFrom = {10, 50, 200, 1000, 5000};

    // The text picture of the rank that a kill total earns.
    static std::string rankTitle(double kills);

    // Gives each panel the back key while it is on top.
    void attach(SpArr& spArr, Sysinfo& sysinfo);
    // Each does nothing unless its panel is hidden.
    void openRank(SpArr& spArr, Sysinfo& sysinfo, Img& img);
    void openGetApp(SpArr& spArr, Sysinfo& sysinfo, Img& img);

private:
    // Slides the panel in and, once it rests, hooks its close button and `hookMore`.
    void open(ScreenHooks& panel, SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer,
              std::function<void()> hookMore = {});
    void showLeaderboard(SpArr& spArr, Sysinfo& sysinfo);

    ScreenHooks rank_;
    ScreenHooks getApp_;
};

}  // namespace game
