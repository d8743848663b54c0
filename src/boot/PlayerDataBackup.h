#pragma once

#include <cstdint>
#include <string>

#include "core/Value.h"

namespace platform {
class Store;
}

namespace game {

class ErrorReporter;
class PlayerDataCheck;

// The second copy of the saved player data, in the backup store, and the start-up
// choice of which saved copy the game goes on with.
//
// The copy follows the main store: every time the saved player data differs from it
// (a battle settled, a purchase, an upgrade) and passes the check, it is written
// again, stamped with the main store's generation. So the generations tell which of
// the copies (the main store, its backup file one flush older, the backup store) is
// the newest, and a copy is never replaced by an older or a damaged one.
class PlayerDataBackup {
public:
    // Where a saved player data that cannot be used is kept, so nothing is lost.
    static constexpr const char* kAsideKey = "playdataunusable";

    PlayerDataBackup(platform::Store& main, platform::Store& backup, const PlayerDataCheck& check)
        : main_(main), backup_(backup), check_(check) {}

    // Before anything reads the player data. The main store's copy is checked; an
    // unusable one is kept under kAsideKey. The newest usable copy wins: the main
    // store's (mended where it had to be), else its backup file's or the backup
    // store's, whichever is newer; a copy taken from elsewhere drops the saved battle.
    // With no usable copy the main store is left without one (and without its saved
    // battle), so a new game is made.
    // Everything mended, kept aside or restored is reported; the main store is
    // flushed when it changed.
    void restoreNewest(const ErrorReporter& errors);

    // Writes a deep copy of the main store's player data into the backup store when
    // it differs from the copy there, needs nothing mended, and is not older.
    void mirror();

private:
    struct Candidate {
        const char* where;
        core::Value data;  // checked and mended; undefined when unusable
        std::int64_t generation = 0;
    };

    Candidate checked(const char* where, const core::Value& playdata, std::int64_t generation,
                      const ErrorReporter& errors) const;
    Candidate newestElsewhere(const ErrorReporter& errors) const;
    void keepAside(const core::Value& playdata, const ErrorReporter& errors) const;
    static bool isNewer(const Candidate& candidate, const Candidate& backupStore);
    void takeOver(const Candidate& chosen, const ErrorReporter& errors);

    platform::Store& main_;
    platform::Store& backup_;
    const PlayerDataCheck& check_;
};

}  // namespace game
