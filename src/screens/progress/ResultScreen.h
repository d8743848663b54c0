#pragma once

namespace game {

struct Sysinfo;
class SpArr;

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
};

}  // namespace game
