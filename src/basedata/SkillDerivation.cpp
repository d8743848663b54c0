/*
 * Rebuilds run-time unit records from the base records and the levels in the player data. `derive`
 * picks the units, `upgrade` stores a copy of one base record, `clampLevel` supplies the level of
 * each track, and `applySkill` writes the effect into the copy. Applying a track twice to one
 * record would count its additive bonuses twice, so every derivation starts from the base again.
 */
#include "basedata/SkillDerivation.h"

#include <cmath>
#include <utility>

#include "basedata/UnitSlot.h"
#include "tables/SystemCore.h"
#include "tables/Sysinfo.h"
#include "data/BigInt.h"
#include "platform/store/Store.h"

namespace game {

using core::Value;

SkillDerivation::SkillDerivation(Sysinfo& sysinfo, SkillTracks tracks)
    : sysinfo_(sysinfo), codec_(*sysinfo.codec), tracks_(std::move(tracks)) {}

void SkillDerivation::derive(int index, std::size_t unitCount) {
    if (index != -1) {
        upgrade(index);
        return;
    }
    for (std::size_t unit = 0; unit < unitCount; ++unit) upgrade(static_cast<int>(unit));
}

void SkillDerivation::upgrade(int unit) {
    // A fresh copy every time: relic bonuses added after the last derivation must not pile up.
    Value record = tracks_.base.get(unit).deepCopy();
    record.set(UnitSlot::skillLevels, Value::array());
    // Stored before the levels are applied: the table and this function share one list, so the
    // writes below reach the stored record. An unowned unit keeps its plain base copy with an
    // empty level list.
    tracks_.derived.set(unit, record);

    if (!sysinfo_.playerData[tracks_.levelsEntry].get(unit).isPresent()) return;  // not owned
    for (int track = 0; track < 4; ++track) {
        double level = clampLevel(unit, track);
        record[UnitSlot::skillLevels].set(track, Value::number(level));
        if (level > 0) applySkill(record, unit, track, level);
    }
}

double SkillDerivation::clampLevel(int unit, int track) {
    Value levels = sysinfo_.playerData[tracks_.levelsEntry].get(unit);
    Value maximum = tracks_.maxima.get(unit).get(track);
    double level = codec_.ButtontoUse(levels.get(track));
    // Only whole parts are compared: with a maximum of 3, level 3 passes and level 4 is cut.
    if (std::trunc(level) <= std::trunc(codec_.ButtontoUse(maximum))) return level;

    // The deep copy keeps the player's level apart from the maxima table. This corrects the player
    // data in memory; the store gets its own copy below.
    levels.set(track, maximum.deepCopy());
    platform::Store& store = *sysinfo_.system->store;
    store.data()["playdata"][tracks_.levelsEntry][unit].set(track, levels.get(track).deepCopy());
    store.flush();
    store.close();
    return codec_.ButtontoUse(levels.get(track));
}

void SkillDerivation::writeNumber(const Value& record, int slot, double number) {
    record.set(slot, codec_.TakeButton(Value::number(number)));
}

void SkillDerivation::applySkill(const Value& record, int unit, int track, double level) {
    const SkillRow& row = (*tracks_.rows)[static_cast<std::size_t>(unit)][static_cast<std::size_t>(track)];
    // The effect comes from the whole level at once, not level by level: a step of 2 at level 3
    // gives v = 6.
    double v = codec_.multiply(Value::number(codec_.ButtontoUse(tracks_.steps.get(track).get(unit))),
                               Value::number(level));
    auto current = [&](int slot) { return Value::number(codec_.ButtontoUse(record.get(slot))); };

    switch (row.op) {
        case SkillOp::None:
            break;
        case SkillOp::Set:
            writeNumber(record, row.slot, v);
            break;
        case SkillOp::SetTwo:
            writeNumber(record, row.slot, v);
            writeNumber(record, row.slot2, v);
            break;
        case SkillOp::Add:
            writeNumber(record, row.slot, codec_.O0OO(current(row.slot), Value::number(v)));
            break;
        case SkillOp::AddLevel:
            writeNumber(record, row.slot, codec_.O0OO(current(row.slot), Value::number(level)));
            break;
        case SkillOp::Subtract:
            writeNumber(record, row.slot, codec_.reduce(current(row.slot), Value::number(v)));
            break;
        // Starts from the maximum, so HP ends full: maximum 10 and v = 3 make both 13, and a
        // second such track adds to that 13.
        case SkillOp::RaiseHp: {
            double raised = codec_.O0OO(current(UnitSlot::maxHp), Value::number(v));
            writeNumber(record, UnitSlot::hp, raised);
            writeNumber(record, UnitSlot::maxHp, raised);
            break;
        }
        case SkillOp::Pair:
            record.set(row.slot, Value::array({codec_.TakeButton(Value(row.constant)),
                                               codec_.TakeButton(Value::number(v))}));
            // Track and slot go in as plain numbers, unlike the encoded pair above.
            record[UnitSlot::activeSkills].push(Value::array({track, row.slot}));
            break;
        case SkillOp::Fixed:
            record.set(row.slot, codec_.TakeButton(Value(row.constant)));
            break;
        case SkillOp::Flag:
            record.set(row.slot, true);
            break;
    }
}

}  // namespace game
