#pragma once

#include <gtest/gtest.h>

#include "board/BoardState.h"
#include "tables/ErrorReporter.h"
#include "support/ReadText.h"
#include "board/BoardUnits.h"
#include "board/InfoPanel.h"
#include "support/RunningGame.h"
#include "tables/Sysinfo.h"
#include "tables/BattleFlow.h"
#include "ui/ImageFactory.h"

namespace game::test {

// The first story floor, started in the built game, touched as a player touches it.
class BattleTouchFixture : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        boot();
        sysinfo().images->startBattle(sparr(), img(), sysinfo(), 0, 0, 0);
        frames(30);
    }

    BattleFlow& flow() { return *sysinfo().battleFlow; }
    // What the error log gained since `from` characters of it, and its length now.
    std::string logSince(std::size_t from) { return readText(sysinfo().errors->logFile).substr(std::min(from, logLength())); }
    std::size_t logLength() { return readText(sysinfo().errors->logFile).size(); }
    InfoPanel& panel() { return *flow().infoPanel; }
    platform::DisplayObject& field() { return sparr().at("gamestage"); }
    double tileSize() { return sysinfo().tileSize * sysinfo().scale; }
    platform::Point centreOf(int tile) {
        return {field().x() + (tile % sysinfo().columns + 0.5) * tileSize(),
                field().y() + (tile / sysinfo().columns + 0.5) * tileSize()};
    }
    void tapTile(int tile) {
        const platform::Point at = centreOf(tile);
        touchAt(at.x, at.y);
        frames(30);
    }
    // A finger put down, moved in ten steps and lifted.
    void drag(platform::Point from, double dx, double dy) {
        auto& app = host().app();
        app.touch(platform::TouchPhase::Began, from.x, from.y);
        for (int step = 1; step <= 10; ++step) {
            app.touch(platform::TouchPhase::Moved, from.x + dx * step / 10, from.y + dy * step / 10);
        }
        app.touch(platform::TouchPhase::Ended, from.x + dx, from.y + dy);
        frames(30);
    }
    int coreIndex() {
        return BoardState::pairIndex(BoardState::record(sysinfo()).get(BattleRecord::core));
    }
    int coreSite() { return BoardState::site(sysinfo(), BoardState::entry(sysinfo(), UnitKind::building, coreIndex())); }
    // A tile beside the core with nothing on it.
    int emptyBeside(int site) {
        for (int tile : {site - 1, site + 1, site - 2, site + 2}) {
            bool free = true;
            for (int kind : UnitKind::boardOrder) free = free && !sysinfo().board->sitesOf(kind).contains(tile);
            if (free) return tile;
        }
        ADD_FAILURE() << "no free tile beside " << site;
        return site;
    }
};

}  // namespace game::test
