#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/Random.h"
#include "support/QueuedRandom.h"
#include "data/BigInt.h"
#include "data/PlayerDataLayout.h"
#include "platform/display/Button.h"
#include "platform/display/Container.h"
#include "screens/progress/ResultScreen.h"
#include "support/RunningGame.h"
#include "tables/SystemCore.h"
#include "tables/BattleFlow.h"
#include "tables/RunStateLayout.h"
#include "turns/RunStateBuilder.h"
#include "ui/ImageFactory.h"

namespace game::test {


// The booted game with what the progression screens work on at hand: both copies of
// the player data, a battle's run state, and the random draws of the prizes.
class ProgressGame : public RunningGame {
protected:
    using L = PlayerDataLayout;

    void SetUp() override {
        RunningGame::SetUp();
        boot();
        core::Random::install(&random);
    }
    void TearDown() override {
        core::Random::install(nullptr);
        RunningGame::TearDown();
    }

    core::Value working(int sub) { return sysinfo().playerData.get(sub); }
    core::Value saved(int sub) { return store().data().get("playdata").get(sub); }
    core::Value disk(int sub) { return onDisk(kMain, "playdata").get(sub); }
    double decode(const core::Value& v) { return sysinfo().codec->ButtontoUse(v); }
    core::Value encode(double n) { return sysinfo().codec->TakeButton(n); }

    // An entry as the working copy, the saved copy and the disk hold it, decoded.
    struct Copies {
        double working, saved, disk;
    };
    Copies copies(int sub, int entry) {
        return {decode(working(sub).get(entry)), decode(saved(sub).get(entry)), decode(disk(sub).get(entry))};
    }
    Copies copies(int sub, int entry, int position) {
        return {decode(working(sub).get(entry).get(position)), decode(saved(sub).get(entry).get(position)),
                decode(disk(sub).get(entry).get(position))};
    }
    double gems() { return decode(working(L::scalars).get(L::firstCurrency)); }
    // Sets an entry in both copies, as a save would hold it, and flushes.
    void give(int sub, int entry, const core::Value& value) {
        working(sub).set(entry, value);
        saved(sub).set(entry, value.deepCopy());
        store().flush();
    }
    void giveGems(double amount) { give(L::scalars, L::firstCurrency, encode(amount)); }

    // A battle under way: its record as the board leaves it at the end, and its save.
    void battle(int levelCode, int tier = 0, double lost = 10, double killed = 10, int kills = 3, int turns = 5) {
        core::Value record = RunStateBuilder::freshRecord(*sysinfo().codec, levelCode, tier, 0, 0);
        record.set(BattleRecord::lostPower, encode(lost));
        record.set(BattleRecord::heroesKilled, kills);
        record.set(BattleRecord::killedPower, encode(killed));
        record.set(BattleRecord::turn, turns);
        core::Value state = core::Value::array(RunStateLayout::entries);
        state.set(RunStateLayout::record, record);
        sysinfo().runState = state;
        sysinfo().battleFlow->battleOver = false;
        store().data().set("gamedata", state.deepCopy());
        sysinfo().system->screens().hide(sparr(), "menustage");
        sysinfo().system->screens().show(sparr(), "totgamestage");
    }
    void end(bool won = true) { sysinfo().battleFlow->resultScreen->open(img(), sysinfo(), sparr(), won); }

    bool shows(const std::string& name, const std::string& texture) {
        return sysinfo().images->showsPicture(img(), sysinfo(), name, texture);
    }
    bool visible(const std::string& name) { return img().at(name).visible(); }
    bool enabled(const std::string& button) { return img().as<platform::Button>(button).enabled(); }
    // What a number widget shows, glyph by glyph, the hidden ones left out.
    std::string number(const std::string& key) {
        std::string shown;
        for (const auto& glyph : *img().glyphs(key)) {
            if (glyph->visible()) shown += glyph->textureName().substr(3, glyph->textureName().size() - 4);
        }
        return shown;
    }
    // A tap on a button that a person could not make: the button is disabled or hidden.
    void trigger(const std::string& button) { img().at(button).dispatchEventWith("triggered"); }

    QueuedRandom random{0};  // past what a test lines up: sparks, the battle start
};

}  // namespace game::test
