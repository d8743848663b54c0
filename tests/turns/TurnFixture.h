#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/CombatFixture.h"
#include "support/ErrorReporterGuard.h"
#include "turns/PlayerOrders.h"
#include "tables/RunStateLayout.h"
#include "turns/RunStateBuilder.h"
#include "turns/TurnCycle.h"

namespace game::test {

// Every turn-start hook call, with the clock time it came at; `duringEffects` may act
// on the unit (remove it, say) as the battle's own rules would.
class TurnHooks : public RecordingHooks {
public:
    struct Call {
        std::string hook;
        int index, kind;
        double at;
    };
    void applyTurnEffects(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, int kind) override {
        turnCalls.push_back({"apply", index, kind, *clock});
        if (duringEffects) duringEffects(sparr, sysinfo, img, index, kind);
    }
    void afterTurnEffects(SpArr&, Sysinfo&, Img&, int index, int kind) override {
        turnCalls.push_back({"after", index, kind, *clock});
    }
    void onHeal(SpArr&, Sysinfo&, Img&, const std::string& layer, int index, const core::Value& value,
                bool) override {
        heals.push_back(layer + " " + std::to_string(index) + " " + std::to_string(value.toNumber()));
    }
    // The first time the hook came for a kind, or -1.
    double firstAt(const std::string& hook, int kind) const {
        for (const Call& call : turnCalls) {
            if (call.hook == hook && call.kind == kind) return call.at;
        }
        return -1;
    }
    std::vector<Call> turnCalls;
    std::vector<std::string> heals;
    std::function<void(SpArr&, Sysinfo&, Img&, int, int)> duringEffects;
    const double* clock = nullptr;
};


// The battle screen with a battle on a level: the player's core at tile 100, units
// added with `placed` (drawn on the board as a battle start draws them), the store,
// the turn hooks and the recording animator, on a clock moved by hand.
class TurnFixture : public CombatFixture {
protected:
    using RS = RunStateLayout;
    using BR = BattleRecord;
    static constexpr int kCoreTile = 100;

    void SetUp() override {
        CombatFixture::SetUp();
        turnHooks = std::make_shared<TurnHooks>();
        turnHooks->clock = &clock;
        sysinfo.battleFlow->unitHooks = turnHooks;
        core::Random::install(&steady);
        reporting = std::make_unique<ErrorReporterGuard>(sysinfo.errors);
        level(1);
    }

    // A new battle on the level: the gold 100 and the heroes' 0, turn 1, the core.
    void level(int code) {
        sysinfo.runState = battle(code);
        const core::Value rec = RunStateBuilder::freshRecord(*sysinfo.codec, code, 0, 0, 100);
        rec.set(BR::core, core::Value::array({true, 0}));
        rec.set(BR::watchedBuilding, core::Value::array({false, -1}));
        sysinfo.runState.set(RS::record, rec);
        placed(kBuildings, kCoreTile, unit("build011", {{UnitSlot::hp, 10}, {UnitSlot::maxHp, 10}}));
        sysinfo.battleFlow->beginBattle();
    }

    using Slots = CombatFixture::Slots;
    core::Value unit(const std::string& picture, const Slots& slots) const { return CombatFixture::record(picture, slots); }
    // A monster of 5 of 8 HP and 1 of 3 action points, regaining 1 a turn.
    core::Value monster(const Slots& extra = {}) const {
        Slots all{{UnitSlot::hp, 5},         {UnitSlot::maxHp, 8},           {UnitSlot::attack, 3},
                  {UnitSlot::range, 1},      {UnitSlot::canMove, true},      {UnitSlot::actionPoints, 1},
                  {UnitSlot::maxActionPoints, 3}, {UnitSlot::actionsPerTurn, 1}, {UnitSlot::critChance, 0}};
        all.insert(all.end(), extra.begin(), extra.end());
        return unit("mob001", all);
    }
    // Puts the unit on the tile and draws it there, with no drop-in.
    int placed(int kind, int tile, const core::Value& unit) {
        const int index = put(kind, tile, unit);
        board().placeUnit(sparr, sysinfo, img, kind, index, false);
        return index;
    }

    void endTurn() { TurnCycle().runTurn(sparr, sysinfo, img); }
    PlayerOrders orders;

    core::Value battleRecord() const { return sysinfo.runState.get(RS::record); }
    double gold() const { return decode(battleRecord().get(BR::gold)); }
    double heroGold() const { return decode(battleRecord().get(BR::heroGold)); }
    double slot(int kind, int index, int at) const { return decode(unitAt(kind, index).get(at)); }
    bool endEnabled() { return img.as<platform::Button>("uiend").enabled(); }
    bool heroesTurn() const { return sysinfo.battleFlow->enemyTurn; }

    std::shared_ptr<TurnHooks> turnHooks;
    // Past the queue, the middle of the range: the board's dust and ruins draw too, and a
    // turn's tests care only for the draws they queue.
    QueuedRandom steady{0.5};
    std::unique_ptr<ErrorReporterGuard> reporting;
};

}  // namespace game::test
