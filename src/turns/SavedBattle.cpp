/*
 * Decides whether the stored battle can be played on and hands it out ready for play. resumable
 * reads the store and runs the check, moving a refused save aside; runState and the renew button
 * both ask it, so each call checks the store afresh. runState then works on a deep copy, so
 * changes made to it do not reach the stored battle.
 */
#include "turns/SavedBattle.h"

#include "tables/Img.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "data/DataManager.h"
#include "platform/display/Button.h"
#include "platform/display/ErrorReporter.h"
#include "platform/store/Store.h"
#include "tables/RunStateLayout.h"
#include "turns/SavedBattleCheck.h"

namespace game {

using core::Value;

bool SavedBattle::resumable() const {
    platform::Store& store = *sysinfo_.system->store;
    const Value saved = store.data().get(kKey);
    if (!saved.isPresent()) return false;
    const std::string problem = SavedBattleCheck(sysinfo_).problem(saved);
    if (problem.empty()) return true;
    // Copied aside before the main key is cleared, and flushed before the report, so the next call
    // finds no battle and reports nothing.
    store.data().set(kAsideKey, saved);
    store.data().set(kKey, Value());
    store.flush();
    store.close();
    platform::ErrorReporter::report(std::string("The saved battle cannot be continued and is kept as '") + kAsideKey +
                                    "': " + problem);
    return false;
}

Value SavedBattle::runState() const {
    if (!resumable()) return Value();
    Value runState = sysinfo_.data->deepCopy(sysinfo_.system->store->data().get(kKey));
    finishRemovals(runState);
    return runState;
}

// A unit whose removal was under way is gone: its entry is free again, and a watched
// hero building that fell is watched no more.
void SavedBattle::finishRemovals(const Value& runState) const {
    for (int list : UnitKind::boardOrder) {
        const Value units = runState.get(list);
        for (std::size_t i = 0; i < units.length(); ++i) {
            // Cleared in place, not erased: the battle record refers to units by index.
            if (units.get(i).isNumber()) units.set(i, Value());
        }
    }
    const Value record = runState.get(RunStateLayout::record);
    const Value watched = record.get(BattleRecord::watchedBuilding);
    if (!runState.get(UnitKind::heroBuilding).get(watched.get(1)).isArray()) {
        record.set(BattleRecord::watchedBuilding, Value::array({false, -1}));
    }
}

void SavedBattle::refreshRenewButton(Img& img) const {
    if (!img.get(kRenewButton)) return;
    img.as<platform::Button>(kRenewButton).setEnabled(resumable());
}

}  // namespace game
