#include "boot/PlayerDataBackup.h"

#include <algorithm>

#include "data/PlayerDataCheck.h"
#include "platform/display/ErrorReporter.h"
#include "platform/store/Store.h"

namespace game {

using core::Value;
using Verdict = PlayerDataCheck::Verdict;

namespace {

constexpr const char* kPlayData = "playdata";

}  // namespace

PlayerDataBackup::Candidate PlayerDataBackup::checked(const char* where, const Value& playdata,
                                                      std::int64_t generation) const {
    Candidate candidate{where, playdata, Value(), false, generation, false};
    if (!playdata.isPresent()) return candidate;
    const PlayerDataCheck::Result result = check_.check(playdata);
    const std::size_t shown = std::min(result.problems.size(), kReportLines);
    for (std::size_t line = 0; line < shown; ++line) {
        platform::ErrorReporter::report(std::string("saved player data in ") + where + ": " + result.problems[line]);
    }
    if (result.problems.size() > shown) {
        platform::ErrorReporter::report(std::string("saved player data in ") + where + ": " +
                                        std::to_string(result.problems.size() - shown) + " more problems not listed");
    }
    // Sound data goes on exactly as saved; only what was reported is changed.
    candidate.sound = result.verdict == Verdict::Sound;
    candidate.data = candidate.sound ? playdata : result.data;
    return candidate;
}

PlayerDataBackup::Candidate PlayerDataBackup::previousFile() const {
    std::string problem;
    const platform::Store::Copy previous = main_.previousCopy(problem);
    if (!problem.empty()) platform::ErrorReporter::report("the main store's backup file cannot be used: " + problem);
    return checked("the main store's backup file", previous.data.isObject() ? previous.data.get(kPlayData) : Value(),
                   previous.generation);
}

// The backup store is stamped with the generation of the main store whose data it
// copied, at a moment when that data may have moved on unflushed: at equal counts it
// holds that generation's data or newer.
const PlayerDataBackup::Candidate* PlayerDataBackup::newest(const std::vector<Candidate>& copies, bool sound) {
    const Candidate* best = nullptr;
    for (const Candidate& copy : copies) {
        if (!copy.data.isDefined() || copy.sound != sound) continue;
        if (!best || copy.generation > best->generation || (copy.generation == best->generation && copy.backupStore)) {
            best = &copy;
        }
    }
    return best;
}

void PlayerDataBackup::restoreNewest() {
    const Value mine = main_.data().get(kPlayData);
    std::vector<Candidate> copies{checked("the main store", mine, main_.generation())};
    // A save discarded on purpose leaves no player data: its backup file still holds
    // the old one and must not bring it back; only the backup store restores it.
    if (mine.isPresent()) copies.push_back(previousFile());
    copies.push_back(checked("the backup store", backup_.data().get(kPlayData), backup_.generation()));
    copies.back().backupStore = true;
    keepAside(copies);

    const Candidate* chosen = newest(copies, true);
    if (!chosen) chosen = newest(copies, false);
    if (chosen && chosen->data == mine) return;
    if (chosen == &copies.front()) {  // mended
        main_.data().set(kPlayData, chosen->data);
        main_.flush();
        main_.close();
        return;
    }
    if (chosen) return takeOver(*chosen);
    if (!mine.isPresent()) return;
    // A new game follows; a saved battle of the lost player data cannot go with it.
    main_.data().set(kPlayData, Value());
    main_.data().set("gamedata", Value());
    main_.flush();
    main_.close();
}

// The main store keeps its own damaged copy, else that of its backup file, which the
// next flush replaces; the backup store keeps its own, flushed at once, since the
// copy it holds is about to be replaced.
void PlayerDataBackup::keepAside(const std::vector<Candidate>& copies) const {
    bool mainKeeps = false;
    for (const Candidate& copy : copies) {
        if (!copy.damaged() || (mainKeeps && !copy.backupStore)) continue;
        mainKeeps = mainKeeps || !copy.backupStore;
        (copy.backupStore ? backup_ : main_).data().set(kAsideKey, copy.saved);
        platform::ErrorReporter::report(std::string("the saved player data in ") + copy.where +
                                        " is damaged; it is kept as '" + kAsideKey + "'");
        if (copy.backupStore) {
            backup_.flushAs(backup_.generation());  // it still holds what that generation held
            backup_.close();
        }
    }
}

// The main store goes on with the chosen copy, its saved battle dropped, and counts
// on from the copy's generation so its next flush is the newest.
void PlayerDataBackup::takeOver(const Candidate& chosen) {
    platform::ErrorReporter::report(std::string("the saved player data was restored from ") + chosen.where +
                                    " (generation " + std::to_string(chosen.generation) + ")");
    main_.data().set(kPlayData, chosen.data.deepCopy());
    main_.data().set("gamedata", Value());
    main_.raiseGeneration(chosen.generation);
    main_.flush();
    main_.close();
}

void PlayerDataBackup::follow(bool mainWritesFail) {
    if (!mainWritesFail && mirroredAt_ == main_.generation()) return;
    mirror();
}

// The copy is written on the backup store's thread, and only once the main store's own
// writes have landed: a copy on the disk ahead of the main file would win the next
// start and drop the saved battle with it.
void PlayerDataBackup::mirror() {
    if (main_.writing()) return;
    mirroredAt_ = main_.generation();
    const Value mine = main_.data().get(kPlayData);
    const Value copy = backup_.data().get(kPlayData);
    if (!mine.isPresent() || mine == copy || !check_.isSound(mine)) return;
    if (backup_.generation() > main_.generation() && check_.isSound(copy)) return;
    backup_.flushInBackgroundAs(kPlayData, mine, main_.generation());
}

}  // namespace game
