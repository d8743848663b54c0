#include "boot/PlayerDataBackup.h"

#include "tables/ErrorReporter.h"
#include "data/PlayerDataCheck.h"
#include "platform/store/Store.h"

namespace game {

using core::Value;
using Verdict = PlayerDataCheck::Verdict;

namespace {

constexpr const char* kPlayData = "playdata";

}  // namespace

PlayerDataBackup::Candidate PlayerDataBackup::checked(const char* where, const Value& playdata,
                                                      std::int64_t generation, const ErrorReporter& errors) const {
    if (!playdata.isPresent()) return {where, Value(), generation};
    const PlayerDataCheck::Result result = check_.check(playdata);
    for (const std::string& problem : result.problems) {
        errors.reportError(std::string("saved player data in ") + where + ": " + problem);
    }
    // Sound data goes on exactly as saved; only what was reported is changed.
    return {where, result.verdict == Verdict::Sound ? playdata : result.data, generation};
}

// The backup file of the main store and the backup store, newest first.
PlayerDataBackup::Candidate PlayerDataBackup::newestElsewhere(const ErrorReporter& errors) const {
    std::string problem;
    const platform::Store::Copy previous = main_.previousCopy(problem);
    if (!problem.empty()) errors.reportError("the main store's backup file cannot be used: " + problem);
    const Candidate older = checked("the main store's backup file",
                                    previous.data.isObject() ? previous.data.get(kPlayData) : Value(),
                                    previous.generation, errors);
    const Candidate copy = checked("the backup store", backup_.data().get(kPlayData), backup_.generation(), errors);
    if (!older.data.isDefined()) return copy;
    if (!copy.data.isDefined()) return older;
    return isNewer(older, copy) ? older : copy;
}

void PlayerDataBackup::restoreNewest(const ErrorReporter& errors) {
    const Value mine = main_.data().get(kPlayData);
    const Candidate own = checked("the main store", mine, main_.generation(), errors);
    if (mine.isPresent() && !own.data.isDefined()) keepAside(mine, errors);
    if (own.data.isDefined()) {
        const Candidate copy = checked("the backup store", backup_.data().get(kPlayData), backup_.generation(), errors);
        if (copy.data.isDefined() && !isNewer(own, copy) && copy.data != own.data) return takeOver(copy, errors);
        if (own.data != mine) {
            main_.data().set(kPlayData, own.data);
            main_.flush();
            main_.close();
        }
        return;
    }
    // A save discarded on purpose leaves no player data: its backup file still holds
    // the old one and must not bring it back; only the backup store restores it.
    const Candidate chosen =
        mine.isPresent() ? newestElsewhere(errors)
                         : checked("the backup store", backup_.data().get(kPlayData), backup_.generation(), errors);
    if (chosen.data.isDefined()) return takeOver(chosen, errors);
    if (!mine.isPresent()) return;
    // A new game follows; a saved battle of the lost player data cannot go with it.
    main_.data().set(kPlayData, Value());
    main_.data().set("gamedata", Value());
    main_.flush();
    main_.close();
}

void PlayerDataBackup::keepAside(const Value& playdata, const ErrorReporter& errors) const {
    main_.data().set(kAsideKey, playdata);
    errors.reportError("the saved player data cannot be used; it is kept as '" + std::string(kAsideKey) + "'");
}

// The backup store is stamped with the generation of the main store whose data it
// copied, at a moment when that data may have moved on unflushed: at equal counts it
// holds that generation's data or newer.
bool PlayerDataBackup::isNewer(const Candidate& candidate, const Candidate& backupStore) {
    return candidate.generation > backupStore.generation;
}

// The main store goes on with the chosen copy, its saved battle dropped, and counts
// on from the copy's generation so its next flush is the newest.
void PlayerDataBackup::takeOver(const Candidate& chosen, const ErrorReporter& errors) {
    errors.reportError(std::string("the saved player data was restored from ") + chosen.where + " (generation " +
                       std::to_string(chosen.generation) + ")");
    main_.data().set(kPlayData, chosen.data.deepCopy());
    main_.data().set("gamedata", Value());
    main_.raiseGeneration(chosen.generation);
    main_.flush();
    main_.close();
}

void PlayerDataBackup::mirror() {
    const Value mine = main_.data().get(kPlayData);
    const Value copy = backup_.data().get(kPlayData);
    if (!mine.isPresent() || mine == copy || !check_.isSound(mine)) return;
    if (backup_.generation() > main_.generation() && check_.isSound(copy)) return;
    backup_.data().set(kPlayData, mine.deepCopy());
    backup_.flushAs(main_.generation());
    backup_.close();
}

}  // namespace game
