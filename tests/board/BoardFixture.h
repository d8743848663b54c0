#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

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
#include "turns/BattleParts.h"
#include "ui/EffectSpawner.h"
#include "board/GameFieldBuild.h"
#include "turns/BattleBarBuild.h"
#include "ui/PanelBuildFixture.h"

namespace game::test {

// The battle screen as the scene builds it (540 x 960, scale 1.5), with the services
// the board works with: the game's own tables, a store in a temporary folder, the
// codec, the effect spawner, the battle flow and the error log. A run state is made
// with every list empty and all ground the player's; tests add units with `put`.
class BoardFixture : public PanelBuildFixture {
protected:
    static constexpr int kTiles = 357;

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
        core::Value run = core::Value::array(13);
        for (int kind : {0, 1, 3, 4, 5, 9}) run.set(kind, core::Value::array());
        core::Value battle = core::Value::array(20);
        battle.set(0, 5);
        battle.set(1, 0);
        battle.set(5, core::Value::array({true, 0}));
        battle.set(6, 0);
        battle.set(13, core::Value::array({false, -1}));
        run.set(2, battle);
        core::Value ground = core::Value::array();
        for (int tile = 0; tile < kTiles; ++tile) ground.push(200);
        run.set(6, ground);
        sysinfo.runState = run;
    }

    // A unit record on a tile: slots given as (slot, value) with plain numbers for
    // encoded slots (they are encoded here), and texts and flags as they are.
    core::Value unit(int site, std::initializer_list<std::pair<int, core::Value>> slots, bool withState = true) {
        core::Value made = core::Value::array(200);
        for (const auto& [slot, value] : slots) {
            made.set(slot, value.isNumber() && !kPlainSlots.contains(slot) ? encode(value.toNumber()) : value);
        }
        made.set("site", site);
        if (withState) made.set("state", core::Value::array({2, core::Value(), core::Value(), 2}));
        return made;
    }
    // A monster of the usual shape: 5 of 8 HP, attack 3 at range 1, 2 shield, 2 of 3 actions.
    core::Value monster(int site, std::initializer_list<std::pair<int, core::Value>> extra = {}) {
        core::Value made = unit(site, {{0, "mob001"}, {1, 5}, {2, 8}, {6, 1}, {7, 3}, {8, 1}, {13, 2}, {40, true},
                                       {55, 4}, {57, 2}, {58, 3}});
        for (const auto& [slot, value] : extra) {
            made.set(slot, value.isNumber() && !kPlainSlots.contains(slot) ? encode(value.toNumber()) : value);
        }
        return made;
    }
    core::Value building(int site, const char* texture = "build002") {
        return unit(site, {{0, texture}, {1, 10}, {2, 10}, {6, 2}, {7, 2}, {8, 2}, {13, 0}, {57, 1}, {58, 1}},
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
    core::Value battle() { return sysinfo.runState.get(2); }
    void setTile(int tile, int value) { sysinfo.runState.get(6).set(tile, value); }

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
    static inline const std::set<int> kPlainSlots = {8, 9, 75, 81};
    std::unique_ptr<platform::StoreRegistry> stores;
    std::unique_ptr<platform::HeadlessHost> host;
    std::unique_ptr<ErrorReporterGuard> reporting;  // the game's caught errors into errors.log
};

}  // namespace game::test
