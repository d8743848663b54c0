#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"

namespace platform {
class Store;
}

namespace game {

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
    // The lines one damaged copy writes to the log; the rest are counted.
    static constexpr std::size_t kReportLines = 20;

    PlayerDataBackup(platform::Store& main, platform::Store& backup, const PlayerDataCheck& check)
        : main_(main), backup_(backup), check_(check) {}

    // Before anything reads the player data. Every copy is checked: the newest sound
    // one wins (at equal generations the backup store's); only when none is sound
    // does the newest mended one; a copy taken from elsewhere drops the saved battle.
    // A damaged copy of the main store (else of its backup file) is kept under
    // kAsideKey there, one of the backup store in the backup store. With no usable
    // copy the main store is left without one (and without its saved battle), so a
    // new game is made. Everything mended, kept aside or restored is reported the way
    // every error is (platform::ErrorReporter); a store that changed is flushed.
    void restoreNewest();

    // Writes a deep copy of the main store's player data into the backup store when
    // it differs from the copy there, needs nothing mended, and is not older; while a
    // write of the main store is still on its way to the disk, a later call does it.
    void mirror();
    // The mirror of every frame. The game flushes each change of the player data, so
    // the copies are compared again only once the main store's generation moved;
    // while the main store's writes fail, its changes live in memory alone and the
    // backup store may be the one copy of them that reaches the disk: then every time.
    void follow(bool mainWritesFail);

private:
    struct Candidate {
        const char* where = "";
        core::Value saved;  // as found; undefined when there is none
        core::Value data;   // what the game would go on with; undefined when unusable
        bool sound = false;
        std::int64_t generation = 0;
        bool backupStore = false;

        bool damaged() const { return saved.isPresent() && !sound; }
    };

    Candidate checked(const char* where, const core::Value& playdata, std::int64_t generation) const;
    Candidate previousFile() const;
    static const Candidate* newest(const std::vector<Candidate>& copies, bool sound);
    void keepAside(const std::vector<Candidate>& copies) const;
    void takeOver(const Candidate& chosen);

    platform::Store& main_;
    platform::Store& backup_;
    const PlayerDataCheck& check_;
    std::optional<std::int64_t> mirroredAt_;  // the main store's generation at the last mirror
};

}  // namespace game
