#pragma once

#include <memory>
#include <string>

#include "tables/Screen.h"
#include "ui/ButtonBindings.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;
class BattleSettlement;

// The result screen that settles a finished battle, and the hand-over of the
// player's progress to the platform's leaderboard and achievements.
class ResultScreen : public Screen {
public:
    static constexpr const char* kLayer = "winfailstage";

    // The end of a battle, once: marks it over, adds its kills to the kill total, shows
    // the fail display or the win display with its settlement, drops the saved battle,
    // flushes and slides in; at rest it hooks its buttons and hands the progress over.
    // A battle already over opens nothing. A settlement that fails is reported and the
    // screen still comes with a working close button, the saved battle gone.
    void open(Img& img, Sysinfo& sysinfo, SpArr& spArr, bool won = true, const std::string& layer = kLayer);
    // At rest: the close button, the prize box of a win, and the hand-over of the progress.
    void bind(SpArr& spArr, Sysinfo& sysinfo, Img& img) override;
    void unbind() override;

    // On build target 1 it asks the platform services, through their mailbox keys in
    // the main store, to submit the kill total at once, then raises each achievement
    // that the player data meets now, one every five frames of the "stage" layer
    // (frames 5, 10, 15, 20), since the mailbox holds one request at a time. It writes
    // without a flush: the services read the same store object. Elsewhere it does nothing.
    void submitProgress(Sysinfo& sysinfo, SpArr& spArr);

    // How the last battle that opened the screen ended.
    bool lastWon = false;

private:
    using Opening = std::shared_ptr<BattleSettlement>;

    void showFail(Img& img, Sysinfo& sysinfo, SpArr& spArr, const std::string& layer);
    void showWin(Img& img, Sysinfo& sysinfo, SpArr& spArr, BattleSettlement& opening);
    // The battle's killed heroes join the kill total the leaderboard shows.
    void countKills(Sysinfo& sysinfo);
    // Settles the battle and drops its save; whatever fails, the battle cannot come back.
    void settleAndDrop(Img& img, Sysinfo& sysinfo, SpArr& spArr, bool won, const std::string& layer,
                       Opening& opening);
    void dropSavedBattle(Sysinfo& sysinfo);
    void slideIn(Img& img, Sysinfo& sysinfo, SpArr& spArr, const std::string& layer, const Opening& opening);
    void openPrizeBox(Img& img, Sysinfo& sysinfo, SpArr& spArr, BattleSettlement& opening);
    // The item reveal, or the relic reveal when `isItem` is false.
    void revealPrize(Img& img, Sysinfo& sysinfo, SpArr& spArr, BattleSettlement& opening, bool isItem = true);
    void close(Img& img, Sysinfo& sysinfo, SpArr& spArr);

    ButtonBindings bindings_;
    std::string layer_ = kLayer;
    Opening opening_;  // the settlement of this opening; none when it failed or the battle was lost
};

}  // namespace game
