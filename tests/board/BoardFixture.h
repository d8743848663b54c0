#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "basedata/UnitSlot.h"
#include "board/BoardSample.h"
#include "board/BoardUnits.h"
#include "boot/ServiceWiring.h"
#include "support/ErrorReporterGuard.h"
#include "tables/ErrorReporter.h"
#include "tables/SystemCore.h"
#include "core/Value.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "platform/app/HeadlessHost.h"
#include "platform/display/Image.h"
#include "platform/store/StoreRegistry.h"
#include "screens/progress/MenuFlow.h"
#include "support/ReadText.h"
#include "tables/BattleFlow.h"
#include "tables/RunStateLayout.h"
#include "turns/BattleParts.h"
#include "turns/RunStateBuilder.h"
#include "ui/EffectSpawner.h"
#include "board/GameFieldBuild.h"
#include "turns/BattleBarBuild.h"
#include "ui/PanelBuildFixture.h"

namespace game::test {

// The battle screen as the scene builds it (540 x 960, scale 1.5), with the services
// the board works with: the game's own tables, a store in a temporary folder, the
// codec, the effect spawner, the battle flow and the error log. A run state is made
// with every list empty, all ground the player's and the board's own record
// (boardRecord); tests add units with `put`, as a saved battle may hold them.
class BoardFixture : public PanelBuildFixture {
protected:
    using S = UnitSlot;
    using RS = RunStateLayout;
    using BR = BattleRecord;
    static constexpr int kTiles = RS::tileCount;

    void SetUp() override {
        PanelBuildFixture::SetUp();
        layer("totgamestage");
        GameFieldBuild::build(context(), "totgamestage");
        BattleBarBuild::build(context(), "totgamestage");
        stores = std::make_unique<platform::StoreRegistry>(
            folder.string(), [this](const std::string& message) { reports.push_back(message); });
        sysinfo.system = std::make_shared<SystemCore>();
        sysinfo.system->store = &stores->open("Umbrafoldsysinfo");
        platform::HostSettings settings;
        settings.dataFolder = (folder / "host").string();
        host = std::make_unique<platform::HeadlessHost>(settings);
        sysinfo.system->runtime = &host->app();
        sysinfo.codec = std::make_shared<BigInt>();
        sysinfo.data = std::make_shared<DataManager>();
        sysinfo.menuFlow = std::make_shared<MenuFlow>();
        ServiceWiring::install(sysinfo);
        sysinfo.data->loadBaseData(sysinfo);
        sysinfo.errors = std::make_shared<ErrorReporter>();
        sysinfo.errors->logFile = (folder / "errors.log").string();
        reporting = std::make_unique<ErrorReporterGuard>(sysinfo.errors);
        sysinfo.effects = std::make_shared<EffectSpawner>();
        sysinfo.battleFlow = BattleParts::newFlow();
        sysinfo.board = std::make_shared<BoardUnits>();
        sysinfo.playerData = sysinfo.data->newPlayerData();
        store().data().set("playdata", sysinfo.data->deepCopy(sysinfo.playerData));
        sysinfo.data->deriveAll(sysinfo);
        store().data().set("actioneffectoff", false);
        newRun();
    }

    void newRun() {
        core::Value run = core::Value::array(RS::entries);
        for (int kind : UnitKind::boardOrder) run.set(kind, core::Value::array());
        run.set(RS::record, boardRecord());
        core::Value ground = core::Value::array();
        for (int tile = 0; tile < kTiles; ++tile) ground.push(Ground::player);
        run.set(RS::tiles, ground);
        sysinfo.runState = run;
    }

    // A unit record on a tile: slots given as (slot, value) with plain numbers for
    // encoded slots (they are encoded here), and texts and flags as they are.
    core::Value unit(int site, std::initializer_list<std::pair<int, core::Value>> slots, bool withState = true) {
        core::Value made = core::Value::array(S::count);
        for (const auto& [slot, value] : slots) {
            made.set(slot, value.isNumber() && !kPlainSlots.contains(slot) ? encode(value.toNumber()) : value);
        }
        made.set("site", site);
        if (withState) made.set("state", RunStateBuilder::freshState());
        return made;
    }
    // A monster of the usual shape: 5 of 8 HP, attack 3 at range 1, 2 shield, 2 of 3 actions.
    core::Value monster(int site, std::initializer_list<std::pair<int, core::Value>> extra = {}) {
        core::Value made = unit(site, {{S::texture, "mob001"}, {S::hp, 5}, {S::maxHp, 8}, {S::defence, 1},
                                       {S::attack, 3}, {S::range, 1}, {S::shield, 2}, {S::canMove, true},
                                       {S::worth, 4}, {S::actionPoints, 2}, {S::maxActionPoints, 3}});
        for (const auto& [slot, value] : extra) {
            made.set(slot, value.isNumber() && !kPlainSlots.contains(slot) ? encode(value.toNumber()) : value);
        }
        return made;
    }
    core::Value building(int site, const char* texture = "build002") {
        return unit(site, {{S::texture, texture}, {S::hp, 10}, {S::maxHp, 10}, {S::defence, 2}, {S::attack, 2},
                           {S::range, 2}, {S::shield, 0}, {S::actionPoints, 1}, {S::maxActionPoints, 1}},
                    false);
    }
    // Puts the record into its list at the index (the list grows with holes) and returns the index.
    int put(int kind, const core::Value& record, int index = -1) {
        const core::Value list = sysinfo.runState.get(kind);
        if (index < 0) index = static_cast<int>(list.length());
        list.set(index, record);
        return index;
    }
    core::Value entry(int kind, int index) { return sysinfo.runState.get(kind).get(index); }
    core::Value battle() { return sysinfo.runState.get(RS::record); }
    void setTile(int tile, int value) { sysinfo.runState.get(RS::tiles).set(tile, value); }

    BoardUnits& board() { return *sysinfo.board; }
    void build() { board().buildBoard(sparr, sysinfo, img); }
    platform::Store& store() { return *sysinfo.system->store; }
    std::string errorLog() const { return readText(folder / "errors.log"); }
    double decode(const core::Value& value) const { return sysinfo.codec->ButtontoUse(value); }
    core::Value encode(double n) const { return sysinfo.codec->TakeButton(n); }
    bool shown(const std::string& key) const { return img.at(key).visible(); }

    // The sound effects played so far, by path.
    std::vector<std::string> sounds() {
        std::vector<std::string> played;
        for (const auto& call : host->sound().calls()) played.push_back(call.path);
        return played;
    }

    // The slots whose numbers are plain, not encoded.
    static inline const std::set<int> kPlainSlots = {S::range, S::buildMenu, S::graveBuilding, S::successor};
    std::unique_ptr<platform::StoreRegistry> stores;
    std::unique_ptr<platform::HeadlessHost> host;
    std::unique_ptr<ErrorReporterGuard> reporting;  // the game's caught errors into errors.log
};

}  // namespace game::test
