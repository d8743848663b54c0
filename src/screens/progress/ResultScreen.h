#pragma once

#include <string>

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The result screen that settles a finished battle, and the hand-over of the
// player's progress to the platform's leaderboard and achievements.
class ResultScreen {
public:
    // On build target 1 it asks the platform services, through their mailbox keys in
    // the main store, to submit the kill total at once, then raises each achievement
    // that the player data meets now, one every five frames of the "stage" layer
    // (frames 5, 10, 15, 20), since the mailbox holds one request at a time. It writes
    // without a flush: the services read the same store object. Elsewhere it does nothing.
    void submitProgress(Sysinfo& sysinfo, SpArr& spArr);

    // Marks the running battle settled and shows the screen of its end. The stars,
    // prizes and the drop of the saved battle are the settlement's, still to come.
    void open(Img& img, Sysinfo& sysinfo, SpArr& sparr, bool won = true, const std::string& layer = "winfailstage");

    // How the last battle ended, for the settlement.
    bool lastWon = false;
};

}  // namespace game
