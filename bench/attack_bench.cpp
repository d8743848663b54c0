// One attack, the way the player's order and the heroes' phase make it: a monster of
// range 2 hits a hero two tiles away, with the battle flow's hooks, and the shot lands
// on the next advance of the clock with the animator's call and both pip redraws. The
// heroes' phase settles a dozen of these in one frame, so one should stay well under
// 20 µs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "basedata/UnitSlot.h"
#include "board/AttackResolver.h"
#include "board/BoardUnits.h"
#include "board/GameFieldBuild.h"
#include "tables/ErrorReporter.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "platform/app/AssetFolder.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/texture/TextureSource.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "turns/BattleFlow.h"
#include "ui/BuildContext.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"

namespace {

using core::Value;
using game::UnitSlot;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kAttackerTile = 178;
constexpr int kHeroTile = 180;
constexpr int kHpPips = 20;

struct Battle {
    Battle() {
        sysinfo.scale = kWidth / 360.0;
        sysinfo.screenWidth = kWidth;
        sysinfo.screenHeight = kHeight;
        sysinfo.textures = std::make_shared<platform::TextureSource>(
            platform::AssetFolder(UMBRAFOLD_SOURCE_ASSETS), "eng", nullptr, nullptr, [](const std::string&) {});
        sysinfo.images = std::make_shared<game::ImageFactory>();
        sysinfo.numbers = std::make_shared<game::NumberWidgets>();
        sysinfo.codec = std::make_shared<game::BigInt>();
        sysinfo.data = std::make_shared<game::DataManager>();
        sysinfo.board = std::make_shared<game::BoardUnits>();
        sysinfo.battleFlow = std::make_shared<game::BattleFlow>();
        sysinfo.errors = std::make_shared<game::ErrorReporter>();
        stage = std::make_shared<platform::Stage>(kWidth, kHeight);
        auto root = std::make_shared<platform::Container>();
        stage->addChild(root);
        sparr.set("stage", root);
        const game::BuildContext context(img, sysinfo, sparr);
        context.addLayer("totgamestage", "stage");
        game::GameFieldBuild::build(context, "totgamestage");

        sysinfo.runState = Value::array(10);
        for (int kind : {0, 1, 3, 4, 5, 9}) sysinfo.runState.set(kind, Value::array());
        sysinfo.runState.set(2, Value::array({5, 0, encode(100)}));
        sysinfo.runState.get(0).push(unit(kAttackerTile, {{UnitSlot::attack, 4}, {UnitSlot::critChance, 10},
                                                          {UnitSlot::bonusHitChance, 20}}));
        sysinfo.runState.get(0).get(0).set(UnitSlot::range, 2);
        hero = unit(kHeroTile, {{UnitSlot::hp, 1e9}, {UnitSlot::maxHp, kHpPips}, {UnitSlot::defence, 1},
                                {UnitSlot::guardType2, 1}});
        sysinfo.runState.get(1).push(hero);
        sysinfo.board->rebuildSites(sparr, sysinfo, img);
        heroBar();
    }

    Value encode(double n) const { return sysinfo.codec->TakeButton(n); }
    Value unit(int tile, std::initializer_list<std::pair<int, double>> slots) const {
        Value record = Value::array(UnitSlot::count);
        record.set(UnitSlot::texture, "mob001");
        record.set(UnitSlot::shield, encode(0));
        for (const auto& [slot, value] : slots) record.set(slot, encode(value));
        record.set(UnitSlot::range, 1);
        record.set(game::UnitKey::site, tile);
        record.set(game::UnitKey::state, Value::array({2, {}, {}, 2}));
        return record;
    }
    // The hero's info bar with its pips, as its placement makes them.
    void heroBar() {
        const game::BuildContext context(img, sysinfo, sparr);
        context.addLayer("heroinfostage0", "HPstage");
        for (int p = 0; p < kHpPips; ++p) {
            sysinfo.images->createImage(sparr, img, sysinfo, "herohp0num" + std::to_string(p), "icon017",
                                        "heroinfostage0");
        }
        for (int b = 0; b < 12; ++b) {
            sysinfo.images->createImage(sparr, img, sysinfo, "heroblock0num" + std::to_string(b), "icon022",
                                        "heroinfostage0");
        }
    }

    game::Sysinfo sysinfo;
    game::SpArr sparr;
    game::Img img;
    std::shared_ptr<platform::Stage> stage;
    Value hero;
};

void BM_AttackWithItsHooks(benchmark::State& state) {
    Battle battle;
    game::AttackResolver& resolver = *battle.sysinfo.battleFlow->attackResolver;
    const double before = battle.sysinfo.codec->ButtontoUse(battle.hero.get(UnitSlot::hp));
    for (auto _ : state) {
        resolver.attack(battle.sparr, battle.sysinfo, battle.img, 0, kHeroTile, 0);
        battle.stage->juggler().advanceTime(game::AttackResolver::kShortestFlight);
    }
    const Value hero = battle.sysinfo.runState.get(1).get(0);
    if (battle.sysinfo.codec->ButtontoUse(hero.get(UnitSlot::hp)) >= before) state.SkipWithError("no hit landed");
    if (battle.stage->juggler().size() != 0) state.SkipWithError("a shot was left on the clock");
}
BENCHMARK(BM_AttackWithItsHooks);

}  // namespace
