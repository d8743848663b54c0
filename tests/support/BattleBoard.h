#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "basedata/BaseDataMap.h"
#include "basedata/UnitSlot.h"
#include "board/BoardState.h"
#include "board/BoardUnits.h"
#include "board/GameFieldBuild.h"
#include "board/InfoPanelBuild.h"
#include "boot/ServiceWiring.h"
#include "core/Random.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "platform/app/AppHost.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/display/Button.h"
#include "platform/sound/SilentSoundSystem.h"
#include "screens/progress/MenuFlow.h"
#include "support/ErrorReporterGuard.h"
#include "support/QueuedRandom.h"
#include "support/ReadText.h"
#include "support/RecordingAnimator.h"
#include "support/RecordingHooks.h"
#include "support/UnitRecord.h"
#include "tables/BattleFlow.h"
#include "tables/ErrorReporter.h"
#include "tables/LevelCode.h"
#include "tables/RunStateLayout.h"
#include "tables/SystemCore.h"
#include "turns/BattleBarBuild.h"
#include "turns/BattleParts.h"
#include "turns/RunStateBuilder.h"
#include "turns/TurnCycle.h"
#include "ui/EffectSpawner.h"
#include "ui/PanelBuildFixture.h"

namespace game::test {

// Where a test's level puts the core and the boss, and what the random source draws.
struct BattleField {
    int coreTile = 331;  // row 19, column 8
    int bossTile = 356;  // the bottom right corner, out of the way
    // What a draw past the queue gives; none: every case draws exactly what it queues.
    std::optional<double> pastTheQueue;
};

// A battle on the battle screen as the scene builds it (game field, bar and information
// panel, 540 x 960), over the game's own tables, board units and battle flow, with hooks
// and an animator that record what the rules ask of them, a store, an error log and a
// silent sound, on a clock moved by hand. The board is the one RunStateBuilder makes of
// a level of the player's ground with the core (building 0) and the boss (monster 0) on
// the field's tiles; the player has 100 gold. Tests add units with `put`, or `placed`
// to have them drawn as a battle start draws them.
class BattleBoard : public PanelBuildFixture {
public:
    using Field = BattleField;

protected:
    using RS = RunStateLayout;
    using BR = BattleRecord;
    using Slots = UnitSlots;
    // A battle start's units have landed and their dust has settled.
    static constexpr int kSettleFrames = 90;

    explicit BattleBoard(Field field = {}) : random(field.pastTheQueue), field_(field) {}

    void SetUp() override {
        PanelBuildFixture::SetUp();
        layer("bgstage");
        layer("totgamestage");
        GameFieldBuild::build(context(), "totgamestage");
        BattleBarBuild::build(context(), "totgamestage");
        InfoPanelBuild::build(context(), "totgamestage");
        startServices();
        sysinfo.battleFlow->unitHooks = hooks;
        sysinfo.battleFlow->unitAnimator = animator;
        animator->clock = &clock;
        hooks->clock = &clock;
        level(1);
    }
    void TearDown() override { core::Random::install(nullptr); }

    // A new battle on the level, built as a battle start builds it, with nothing recorded
    // yet; `markers` puts more of what a layout holds on its tiles (a hero "x0", say).
    void level(int code, int tier = 0, const std::vector<std::pair<int, std::string>>& markers = {}) {
        sysinfo.battleFlow->endBattle();  // what the last battle left to run later ends with it
        QueuedRandom plain{0};  // the first ground variant everywhere, the kill reward's least
        core::Random::install(&plain);
        useLayout(code, markers);
        sysinfo.runState = RunStateBuilder(sysinfo).build(code, tier, 0);
        battleRecord().set(BR::gold, encode(100));
        board().buildBoard(sparr, sysinfo, img);
        frames(kSettleFrames);
        core::Random::install(&random);
        sysinfo.battleFlow->beginBattle();
        hooks->calls.clear();
        hooks->delays.clear();
        hooks->turnCalls.clear();
        animator->shots.clear();
        animator->numbers.clear();
    }

    static core::Value record(const std::string& picture, const Slots& slots) { return unitRecord(picture, slots); }
    // Puts a unit of the kind on a tile and rebuilds the site maps; returns its index.
    int put(int kind, int tile, core::Value unit) {
        unit.set(UnitKey::site, tile);
        if (kind == UnitKind::mob || kind == UnitKind::hero) unit.set(UnitKey::state, RunStateBuilder::freshState());
        const core::Value list = sysinfo.runState.get(kind);
        list.push(unit);
        board().rebuildSites(sparr, sysinfo, img);
        return static_cast<int>(list.length()) - 1;
    }
    // Puts the unit on the tile and draws it there, with no drop-in.
    int placed(int kind, int tile, const core::Value& unit) {
        const int index = put(kind, tile, unit);
        board().placeUnit(sparr, sysinfo, img, kind, index, false);
        return index;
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
    void rock(int tile) { sysinfo.runState.get(RS::tiles).set(tile, Ground::rock); }

    core::Value unitAt(int kind, int index) const { return sysinfo.runState.get(kind).get(index); }
    int coreIndex() const { return BoardState::pairIndex(battleRecord().get(BR::core)); }
    int coreTile() const { return field_.coreTile; }
    double slot(int kind, int index, int at) const { return decode(unitAt(kind, index).get(at)); }
    // The core pays every turn, as every building of the player's does.
    double coreIncome() const { return slot(UnitKind::building, coreIndex(), UnitSlot::income); }
    double points(int kind, int index) const { return slot(kind, index, UnitSlot::actionPoints); }
    bool done(int kind, int index) const { return unitAt(kind, index).get(UnitSlot::done).isTruthy(); }
    int siteOf(int kind, int index) const { return static_cast<int>(unitAt(kind, index).get(UnitKey::site).toNumber()); }

    core::Value battleRecord() const { return sysinfo.runState.get(RS::record); }
    double gold() const { return decode(battleRecord().get(BR::gold)); }
    double heroGold() const { return decode(battleRecord().get(BR::heroGold)); }

    void endTurn() { TurnCycle().runTurn(sparr, sysinfo, img); }
    bool endEnabled() { return img.as<platform::Button>("uiend").enabled(); }
    bool heroesTurn() const { return sysinfo.battleFlow->enemyTurn; }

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
        std::ifstream in(folder / ErrorReporter::kLogFileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::string errorLog() const { return readText(folder / ErrorReporter::kLogFileName); }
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
    static core::Value encode(double n) { return BigInt().TakeButton(n); }
    platform::Store& store() { return *sysinfo.system->store; }

    std::unique_ptr<platform::AppHost> runtime;
    platform::SilentSoundSystem* sound = nullptr;
    std::shared_ptr<RecordingHooks> hooks = std::make_shared<RecordingHooks>();
    std::shared_ptr<RecordingAnimator> animator = std::make_shared<RecordingAnimator>();
    double clock = 0;
    QueuedRandom random;

private:
    // The game's services over a store in the test's folder, a new player's data saved.
    void startServices() {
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
        store().data().set("playdata", sysinfo.data->deepCopy(sysinfo.playerData));
        sysinfo.data->deriveAll(sysinfo);
        sysinfo.effects = std::make_shared<EffectSpawner>();
        sysinfo.board = std::make_shared<BoardUnits>();
        sysinfo.errors = std::make_shared<ErrorReporter>();
        sysinfo.errors->logFile = (folder / ErrorReporter::kLogFileName).string();
        reporting_ = std::make_unique<ErrorReporterGuard>(sysinfo.errors);
        sysinfo.battleFlow = BattleParts::newFlow();
    }

    // The level drawn as its layout: the player's ground with the core, the boss and the markers.
    void useLayout(int code, const std::vector<std::pair<int, std::string>>& markers) {
        core::Value tiles = core::Value::array();
        for (int tile = 0; tile < RS::tileCount; ++tile) tiles.push(Ground::player);
        tiles.set(field_.coreTile, "w");
        tiles.set(field_.bossTile, "y");
        for (const auto& [tile, marker] : markers) tiles.set(tile, marker);
        BaseDataMap& maps = *sysinfo.data->basedatamap;
        const LevelCode level(code);
        core::Value& list = level.kind() == LevelCode::Kind::Story       ? maps.storyMaps
                            : level.kind() == LevelCode::Kind::Encounter ? maps.encounterMaps
                                                                         : maps.challengeMaps;
        list.set(level.index(), tiles);
    }

    Field field_;
    std::unique_ptr<ErrorReporterGuard> reporting_;  // the game's caught errors into errors.log
};

}  // namespace game::test
