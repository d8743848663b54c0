/*
 * Holds the working and the saved player data side by side and makes each change in both. The
 * constructor fetches the two arrays once; the writes then alter them in place, and `save` only
 * flushes and closes the store.
 */
#include "data/PlayerDataWriter.h"

#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "core/GameError.h"
#include "platform/store/Store.h"

namespace game {

using core::Value;

namespace {

// Runs in the initializer list before `store_` is bound, so a missing store raises an error
// instead of binding a null reference.
platform::Store& storeOf(Sysinfo& sysinfo) {
    if (!sysinfo.system || !sysinfo.system->store) throw core::GameError("player data: the registry has no store");
    return *sysinfo.system->store;
}

}  // namespace

PlayerDataWriter::PlayerDataWriter(Sysinfo& sysinfo)
    : store_(storeOf(sysinfo)), working_(sysinfo.playerData), saved_(store_.data().get("playdata")) {
    if (!working_.isArray()) throw core::GameError("player data: no working copy");
    if (!saved_.isArray()) throw core::GameError("player data: no saved copy");
}

void PlayerDataWriter::write(int sub, int entry, const Value& value) {
    working_.get(sub).set(entry, value);
    saved_.get(sub).set(entry, value.deepCopy());
}

// The list at `entry` must already stand in both copies; this overload creates none.
void PlayerDataWriter::write(int sub, int entry, int position, const Value& value) {
    working_.get(sub).get(entry).set(position, value);
    saved_.get(sub).get(entry).set(position, value.deepCopy());
}

void PlayerDataWriter::replace(int sub, const Value& fresh) {
    working_.set(sub, fresh);
    saved_.set(sub, fresh.deepCopy());
}

void PlayerDataWriter::save() {
    store_.flush();
    store_.close();
}

}  // namespace game
