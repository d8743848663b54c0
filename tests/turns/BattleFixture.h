#pragma once

#include "basedata/BaseDataFixture.h"
#include "support/ReadText.h"

#include <memory>
#include <string>
#include <vector>

#include "basedata/BaseDataMap.h"
#include "boot/ErrorReporter.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "platform/display/Button.h"
#include "platform/display/Container.h"
#include "platform/display/ErrorReporter.h"
#include "turns/BattleFlow.h"
#include "turns/RunStateLayout.h"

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
        sysinfo.battleFlow = std::make_shared<BattleFlow>();
        for (const char* name : {"stage", "totgamestage", "menustage", "winfailstage"}) {
            sparr.set(name, std::make_shared<platform::Container>());
        }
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
};

}  // namespace game::test
