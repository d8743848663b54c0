#pragma once

#include "basedata/BaseDataFixture.h"
#include "boot/ServiceWiring.h"
#include "support/ReadText.h"

#include <memory>
#include <string>
#include <vector>

#include "basedata/BaseDataMap.h"
#include "tables/ErrorReporter.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "platform/display/Button.h"
#include "platform/display/Container.h"
#include "platform/display/ErrorReporter.h"
#include "tables/BattleFlow.h"
#include "turns/BattleParts.h"
#include "tables/RunStateLayout.h"
#include "board/BoardUnits.h"
#include "board/GameFieldBuild.h"
#include "turns/BattleBarBuild.h"
#include "platform/app/AssetFolder.h"
#include "platform/display/Stage.h"
#include "platform/texture/TextureSource.h"
#include "ui/BuildContext.h"
#include "ui/EffectSpawner.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"

namespace game::test {

// A started game with what a battle start touches: the battle flow, an error log in
// the data folder, the menu and battle layers and the battle's buttons. Layouts are
// drawn one character a tile over a field of rock.
class BattleFixture : public BaseDataFixture {
protected:
    using RS = RunStateLayout;
    using BR = BattleRecord;

    void SetUp() override {
        BaseDataFixture::SetUp();
        data().deriveAll(sysinfo);
        sysinfo.errors = std::make_shared<ErrorReporter>();
        sysinfo.errors->logFile = (folder / ErrorReporter::kLogFileName).string();
        platform::ErrorReporter::install([errors = sysinfo.errors](const std::string& trace) { errors->reportError(trace); });
        sysinfo.battleFlow = BattleParts::newFlow();
        showBoardOnAPhone();
        for (const char* name : {"totgamestage", "menustage", "winfailstage"}) {
            auto layer = std::make_shared<platform::Container>();
            sparr.at(name == std::string("winfailstage") ? "totgamestage" : "stage").addChild(layer);
            sparr.set(name, layer);
        }
        const BuildContext context(img, sysinfo, sparr);
        GameFieldBuild::build(context, "totgamestage");
        BattleBarBuild::build(context, "totgamestage");
        for (const char* name : {"uiend", "restart", "home", "renew"}) {
            auto button = std::make_shared<platform::Button>();
            button->setEnabled(false);
            img.set(name, button);
        }
    }

    void TearDown() override {
        platform::ErrorReporter::install({});
        BaseDataFixture::TearDown();
    }

    // A 540 x 960 screen with the game's own pictures, and what the board draws with.
    void showBoardOnAPhone() {
        sysinfo.scale = 1.5;
        sysinfo.screenWidth = 540;
        sysinfo.screenHeight = 960;
        sysinfo.textures = std::make_shared<platform::TextureSource>(platform::AssetFolder(UMBRAFOLD_SOURCE_ASSETS),
                                                                      "eng", nullptr, nullptr, core::ErrorSink{});
        sysinfo.images = std::make_shared<ImageFactory>();
        ServiceWiring::install(sysinfo);
        sysinfo.numbers = std::make_shared<NumberWidgets>();
        sysinfo.effects = std::make_shared<EffectSpawner>();
        sysinfo.board = std::make_shared<BoardUnits>();
        stage_ = std::make_shared<platform::Stage>(540, 960);
        auto root = std::make_shared<platform::Container>();
        stage_->addChild(root);
        sparr.set("stage", root);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) stage_->advanceFrame();
    }

    // A layout of rock with the given entries at the given tiles.
    static Value layout(const std::vector<std::pair<int, Value>>& tiles) {
        Value result = Value::array();
        for (int t = 0; t < RS::tileCount; ++t) result.push(500);
        for (const auto& [tile, entry] : tiles) result.set(tile, entry);
        return result;
    }
    // The smallest playable level: the core with the boss above it, a ruin, a hero
    // beside the heroes' stronghold, some ground of each side.
    static Value smallLevel() {
        return layout({{300, "w"}, {283, "y"}, {301, 200}, {200, "a"}, {201, 300},
                       {50, "x0"}, {51, 400}, {33, "f"}, {34, "d10"}});
    }
    void useStoryLayout(int floor, const Value& tiles) { data().basedatamap->storyMaps.set(floor, tiles); }

    bool enabled(const std::string& name) { return img.as<platform::Button>(name).enabled(); }
    bool shown(const std::string& layer) { return sparr.at(layer).visible(); }
    std::string errorLog() { return readText(folder / ErrorReporter::kLogFileName); }
    Value record() { return sysinfo.runState.get(RS::record); }

    SpArr sparr;
    Img img;

private:
    std::shared_ptr<platform::Stage> stage_;
};

}  // namespace game::test
