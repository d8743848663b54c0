#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "basedata/UnitSlot.h"
#include "board/BoardState.h"
#include "board/BoardUnits.h"
#include "board/GameFieldBuild.h"
#include "turns/BattleBarBuild.h"
#include "boot/ServiceWiring.h"
#include "core/Value.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "platform/app/AssetFolder.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/texture/TextureSource.h"
#include "tables/ErrorReporter.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/BattleFlow.h"
#include "turns/BattleParts.h"
#include "ui/BuildContext.h"
#include "ui/EffectSpawner.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"

namespace game::test {

// The battle field alone, without booting the game: the services a battle reads, the
// game's own pictures, a stage with the field's layers built on it, and unit records
// made to order. For benchmarks that drive the board, the attacks or the heroes.
struct BattleFieldRig {
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    // `withTables`: the game's base tables loaded; `withEffects`: bursts and popups drawn.
    explicit BattleFieldRig(bool withTables, bool withEffects) {
        sysinfo.scale = kWidth / 360.0;
        sysinfo.screenWidth = kWidth;
        sysinfo.screenHeight = kHeight;
        sysinfo.textures = std::make_shared<platform::TextureSource>(
            platform::AssetFolder(UMBRAFOLD_SOURCE_ASSETS), "eng", nullptr, nullptr, [](const std::string&) {});
        sysinfo.images = std::make_shared<ImageFactory>();
        sysinfo.numbers = std::make_shared<NumberWidgets>();
        if (withEffects) sysinfo.effects = std::make_shared<EffectSpawner>();
        sysinfo.codec = std::make_shared<BigInt>();
        sysinfo.data = std::make_shared<DataManager>();
        if (withTables) sysinfo.data->loadBaseData(sysinfo);
        sysinfo.board = std::make_shared<BoardUnits>();
        sysinfo.battleFlow = BattleParts::newFlow();
        sysinfo.errors = std::make_shared<ErrorReporter>();
        ServiceWiring::install(sysinfo);
        stage = std::make_shared<platform::Stage>(kWidth, kHeight);
        auto root = std::make_shared<platform::Container>();
        stage->addChild(root);
        sparr.set("stage", root);
        const BuildContext context(img, sysinfo, sparr);
        context.addLayer("totgamestage", "stage");
        GameFieldBuild::build(context, "totgamestage");
        BattleBarBuild::build(context, "totgamestage");
    }

    core::Value encode(double n) const { return sysinfo.codec->TakeButton(n); }
    // A unit of range 1 on the tile, awake and free, with the slots given (encoded).
    core::Value unit(int tile, const char* texture, std::initializer_list<std::pair<int, double>> slots) const {
        core::Value record = core::Value::array(UnitSlot::count);
        record.set(UnitSlot::texture, texture);
        record.set(UnitSlot::shield, encode(0));
        for (const auto& [slot, value] : slots) record.set(slot, encode(value));
        record.set(UnitSlot::range, 1);
        record.set(UnitKey::site, tile);
        record.set(UnitKey::state, core::Value::array({UnitKey::stunFree, {}, {}, UnitKey::bindFree}));
        return record;
    }

    Sysinfo sysinfo;
    SpArr sparr;
    Img img;
    std::shared_ptr<platform::Stage> stage;
};

}  // namespace game::test
