#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "basedata/UnitSlot.h"
#include "board/BoardUnits.h"
#include "boot/ServiceWiring.h"
#include "support/ErrorReporterGuard.h"
#include "tables/ErrorReporter.h"
#include "tables/SystemCore.h"
#include "core/Random.h"
#include "support/QueuedRandom.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "platform/app/AppHost.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/sound/SilentSoundSystem.h"
#include "platform/store/StoreRegistry.h"
#include "tables/BattleFlow.h"
#include "turns/BattleParts.h"
#include "board/UnitAnimator.h"
#include "board/UnitHooks.h"
#include "board/GameFieldBuild.h"
#include "turns/BattleBarBuild.h"
#include "board/InfoPanelBuild.h"
#include "screens/progress/MenuFlow.h"
#include "ui/EffectSpawner.h"
#include "ui/PanelBuildFixture.h"

namespace game::test {


// Every hook call as one line, with the arguments in the order they came.
class RecordingHooks : public UnitHooks {
public:
    bool allowRemoval(SpArr&, Sysinfo&, Img&, int index, int tile, int kind, double count) override {
        log("allowRemoval", {index, tile, kind}, count);
        return allow;
    }
    void onDamage(SpArr&, Sysinfo&, Img&, int attackerIndex, int targetIndex, int attackerKind, int targetKind,
                  double delay, int targetTile) override {
        log("onDamage", {attackerIndex, targetIndex, attackerKind, targetKind, targetTile}, delay);
    }
    void onHit(SpArr&, Sysinfo& sysinfo, Img&, int targetIndex, int targetKind, int attackerKind, int attackerIndex,
               double delay) override {
        log("onHit", {targetIndex, targetKind, attackerKind, attackerIndex}, delay);
        if (duringHit) duringHit(sysinfo);
    }
    void onKill(SpArr&, Sysinfo&, Img&, int attackerKind, int attackerIndex, int targetTile, double delay) override {
        log("onKill", {attackerKind, attackerIndex, targetTile}, delay);
    }
    void onDeath(SpArr&, Sysinfo& sysinfo, Img&, int attackerIndex, int targetIndex, int attackerKind, int targetKind,
                 double delay, int targetTile) override {
        log("onDeath", {attackerIndex, targetIndex, attackerKind, targetKind, targetTile}, delay);
        if (duringDeath) duringDeath(sysinfo);
    }

    std::vector<std::string> calls;
    std::vector<double> delays;
    bool allow = true;
    std::function<void(Sysinfo&)> duringHit;
    std::function<void(Sysinfo&)> duringDeath;

private:
    void log(const std::string& name, std::initializer_list<int> args, double delay) {
        std::string line = name;
        for (int a : args) line += " " + std::to_string(a);
        calls.push_back(line);
        delays.push_back(delay);
    }
};

class RecordingAnimator : public UnitAnimator {
public:
    struct Shot {
        int targetTile, attackerTile, attackerIndex;
        double damage;
        bool critical;
        int attackerKind, attackerRange;
        double at;  // clock time of the call
    };
    void attack(SpArr&, Sysinfo&, Img&, int targetTile, int attackerTile, int attackerIndex, double damage,
                bool critical, int attackerKind, int attackerRange) override {
        shots.push_back(
            {targetTile, attackerTile, attackerIndex, damage, critical, attackerKind, attackerRange, *clock});
    }
    struct Number {
        int tile;
        double amount;
        double at;  // clock time at which it shows
        bool heal;
    };
    void showDamage(SpArr&, Sysinfo&, Img&, int tile, double damage, double afterSeconds) override {
        numbers.push_back({tile, damage, *clock + afterSeconds, false});
    }
    void showHeal(SpArr&, Sysinfo&, Img&, int tile, double healed, double afterSeconds) override {
        numbers.push_back({tile, healed, *clock + afterSeconds, true});
    }
    std::vector<Shot> shots;
    std::vector<Number> numbers;  // those shown apart from a shot's own, heals too
    const double* clock = nullptr;
};

// A battle screen as the scene builds it (game field, bar and information panel, on a
// 540 x 960 screen), with the registry's codec, data manager, board units, battle
// flow with recording hooks and animator, error reporter, store and a silent sound.
class CombatFixture : public PanelBuildFixture {
protected:
    static constexpr int kMobs = 0, kHeroes = 1, kRecord = 2, kBuildings = 3, kHeroBuildings = 4, kNeutrals = 5,
                         kTiles = 6, kGraves = 9;

    void SetUp() override {
        PanelBuildFixture::SetUp();
        hooks = std::make_shared<RecordingHooks>();
        animator = std::make_shared<RecordingAnimator>();
        random.draws.clear();
        clock = 0;
        layer("bgstage");
        layer("totgamestage");
        GameFieldBuild::build(context(), "totgamestage");
        BattleBarBuild::build(context(), "totgamestage");
        InfoPanelBuild::build(context(), "totgamestage");

        platform::AppHost::Services services;
        services.device = std::make_unique<platform::HeadlessDevice>(540, 960, "en-US");
        auto silent = std::make_unique<platform::SilentSoundSystem>();
        sound = silent.get();
        services.sound = std::move(silent);
        services.dataFolder = folder.string();
        runtime = std::make_unique<platform::AppHost>(std::move(services));
        sysinfo.system = std::make_shared<SystemCore>();
        sysinfo.system->runtime = runtime.get();
        sysinfo.system->store = &runtime->stores().open("Umbrafoldsysinfo");

        sysinfo.codec = std::make_shared<BigInt>();
        sysinfo.data = std::make_shared<DataManager>();
        sysinfo.menuFlow = std::make_shared<MenuFlow>();
        ServiceWiring::install(sysinfo);
        sysinfo.data->loadBaseData(sysinfo);
        sysinfo.playerData = sysinfo.data->newPlayerData();
        sysinfo.system->store->data().set("playdata", sysinfo.data->deepCopy(sysinfo.playerData));
        sysinfo.data->deriveAll(sysinfo);
        sysinfo.effects = std::make_shared<EffectSpawner>();
        sysinfo.board = std::make_shared<BoardUnits>();
        sysinfo.errors = std::make_shared<ErrorReporter>();
        sysinfo.errors->logFile = (folder / "errors.log").string();
        reporting = std::make_unique<ErrorReporterGuard>(sysinfo.errors);
        sysinfo.battleFlow = BattleParts::newFlow();
        sysinfo.battleFlow->unitHooks = hooks;
        sysinfo.battleFlow->unitAnimator = animator;
        animator->clock = &clock;
        core::Random::install(&random);
        sysinfo.runState = battle(1);
    }
    void TearDown() override { core::Random::install(nullptr); }

    // An empty battle on a level: the six lists, the record and 357 tiles of the player's ground.
    core::Value battle(int level, int tier = 0) const {
        core::Value state = core::Value::array(10);
        for (int list : {kMobs, kHeroes, kBuildings, kHeroBuildings, kNeutrals, kGraves}) {
            state.set(list, core::Value::array());
        }
        state.set(kRecord, core::Value::array({level, tier, encode(100)}));
        core::Value tiles = core::Value::array();
        for (int i = 0; i < 357; ++i) tiles.push(200);
        state.set(kTiles, tiles);
        return state;
    }

    // A new battle on the same screen, with nothing recorded yet.
    void freshBattle(int level) {
        sysinfo.runState = battle(level);
        board().rebuildSites(sparr, sysinfo, img);
        hooks->calls.clear();
        hooks->delays.clear();
        animator->shots.clear();
        animator->numbers.clear();
    }

    using Slots = std::vector<std::pair<int, core::Value>>;
    // A record of 200 slots; numbers are stored encoded, as the tables keep them, except
    // the range (slot 8), which is plain.
    core::Value record(const std::string& picture, const Slots& slots) const {
        core::Value unit = core::Value::array(UnitSlot::count);
        unit.set(UnitSlot::texture, picture);
        for (const auto& [slot, value] : slots) {
            const bool plain = slot == UnitSlot::range || !value.isNumber();
            unit.set(slot, plain ? value : encode(value.toNumber()));
        }
        return unit;
    }
    // Puts a unit of the kind on a tile and rebuilds the site maps; returns its index.
    int put(int kind, int tile, core::Value unit) {
        unit.set(UnitKey::site, tile);
        if (kind == kMobs || kind == kHeroes) unit.set(UnitKey::state, core::Value::array({2, {}, {}, 2}));
        const core::Value list = sysinfo.runState.get(kind);
        list.push(unit);
        board().rebuildSites(sparr, sysinfo, img);
        return static_cast<int>(list.length()) - 1;
    }
    // The info bar of a unit with its HP and shield pips, as the unit's placement
    // makes them, for a unit put on the board by hand.
    void bar(int kind, int index, int hpPips) {
        const std::string name = BoardUnits::kindName(kind);
        const std::string key = name + "infostage" + std::to_string(index);
        layer(key);
        for (int p = 0; p < hpPips; ++p) {
            images().createImage(sparr, img, sysinfo, name + "hp" + std::to_string(index) + "num" + std::to_string(p),
                                 "icon017", key);
        }
        for (int b = 0; b < 12; ++b) {
            images().createImage(sparr, img, sysinfo,
                                 name + "block" + std::to_string(index) + "num" + std::to_string(b), "icon022", key);
        }
    }
    core::Value unitAt(int kind, int index) const { return sysinfo.runState.get(kind).get(index); }

    // Seconds of the shared clock, frame by frame.
    void advance(double seconds) {
        const int count = static_cast<int>(seconds / platform::Stage::kFrameSeconds + 0.5);
        for (int i = 0; i < count; ++i) {
            stage->advanceFrame();
            clock += platform::Stage::kFrameSeconds;
        }
    }
    // The reported errors, one a line.
    std::vector<std::string> errors() const {
        std::ifstream in(folder / "errors.log");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // What a number widget shows: its visible glyphs' pictures.
    std::string shown(const std::string& key) {
        std::string out;
        for (const auto& glyph : *img.glyphs(key)) {
            if (glyph->visible()) out += (out.empty() ? "" : " ") + glyph->textureName();
        }
        return out;
    }
    // The pictures of the pop-ups and messages on a layer, in order: its children that
    // neither table names, each a body whose first child is the picture.
    std::vector<std::string> popupsOn(const std::string& layerKey) const {
        std::set<const platform::DisplayObject*> named;
        for (const auto& [name, object] : img.entries()) named.insert(object.get());
        for (const auto& [name, object] : sparr.entries()) named.insert(object.get());
        std::vector<std::string> pictures;
        for (const auto& child : sparr.at(layerKey).children()) {
            const auto* body = dynamic_cast<const platform::Container*>(child.get());
            if (named.contains(child.get()) || !body || body->numChildren() == 0) continue;
            pictures.push_back(body->children().front()->textureName());
        }
        return pictures;
    }

    BoardUnits& board() { return *sysinfo.board; }
    double decode(const core::Value& v) const { return sysinfo.codec->ButtontoUse(v); }
    core::Value encode(double n) const { return BigInt().TakeButton(n); }
    platform::Store& store() { return *sysinfo.system->store; }

    std::unique_ptr<platform::AppHost> runtime;
    platform::SilentSoundSystem* sound = nullptr;
    std::shared_ptr<RecordingHooks> hooks = std::make_shared<RecordingHooks>();
    std::shared_ptr<RecordingAnimator> animator = std::make_shared<RecordingAnimator>();
    QueuedRandom random;  // no fallback: every case draws exactly what it queues
    double clock = 0;
    std::unique_ptr<ErrorReporterGuard> reporting;  // the game's caught errors into errors.log
};

}  // namespace game::test
