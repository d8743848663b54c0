#pragma once

#include "core/Value.h"

namespace platform {
class Store;
}

namespace game {

class ErrorReporter;

// The second copy of the saved player data, in the backup store, and the start-up
// test that brings it back when the main store has lost its own.
//
// The copy follows the main store: every time the saved player data differs from it
// (a battle settled, a purchase, an upgrade), it is written again, so a restore
// gives back the progress up to the last change the game made.
class PlayerDataBackup {
public:
    // Where a saved player data that cannot be used is kept, so nothing is lost.
    static constexpr const char* kAsideKey = "playdataunusable";

    PlayerDataBackup(platform::Store& main, platform::Store& backup) : main_(main), backup_(backup) {}

    // An array whose sub-arrays 0 to 10 are arrays; sub-array 11 may be missing, as
    // the upgrade of old saves makes it. Anything less cannot be upgraded or derived.
    static bool isUsable(const core::Value& playdata);

    // When the main store's player data is missing or unusable: a usable backup is
    // copied in (and the saved battle dropped); without one, the main store is left
    // with no player data, so that a new game is made. An unusable one is first kept
    // under kAsideKey and reported. Flushes the main store when it changed it.
    void restoreIfLost(const ErrorReporter& errors);

    // Writes a deep copy of the main store's player data into the backup store when
    // it is usable and differs from the copy there.
    void mirror();

private:
    platform::Store& main_;
    platform::Store& backup_;
};

}  // namespace game
