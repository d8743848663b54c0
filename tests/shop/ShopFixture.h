#pragma once

#include <string>
#include <vector>

#include "core/Value.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "platform/display/Button.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/store/Store.h"
#include "tables/RunStateLayout.h"
#include "shop/Shop.h"
#include "support/RunningGame.h"
#include "tables/BattleFlow.h"
#include "ui/ImageFactory.h"

namespace game::test {

// The booted game with the shop at hand: what a cell or widget shows, both copies of
// the player data, and a battle on screen for the items.
class ShopFixture : public RunningGame {
protected:
    using L = PlayerDataLayout;

    Shop& shop() { return *sysinfo().shop; }
    core::Value working() { return sysinfo().playerData; }
    core::Value saved() { return store().data().get("playdata"); }
    double decode(const core::Value& v) { return sysinfo().codec->ButtontoUse(v); }
    core::Value encode(double n) { return sysinfo().codec->TakeButton(n); }
    double first(const core::Value& pd) { return decode(pd.get(L::scalars).get(L::firstCurrency)); }
    double second(const core::Value& pd) { return decode(pd.get(L::scalars).get(L::secondCurrency)); }
    double count(const core::Value& pd, int item) { return decode(pd.get(L::shop).get(item)); }

    // Sets a currency or item count in both copies, as a saved game would hold it.
    void hold(int sub, int entry, double amount) {
        working().get(sub).set(entry, encode(amount));
        saved().get(sub).set(entry, encode(amount));
    }
    void setKey(const char* key, const core::Value& value) { store().data().set(key, value); }
    // Opens every story floor, so that no good is locked by the story.
    void openAllFloors() {
        for (int floor = 0; floor < L::levels; ++floor) working().get(L::storyStates).set(floor, 0);
    }

    bool shows(const std::string& name, const std::string& texture) {
        return sysinfo().images->showsPicture(img(), sysinfo(), name, texture);
    }
    bool visible(const std::string& name) { return root()->find(name)->visible(); }
    bool enabled(const std::string& button) { return img().as<platform::Button>(button).enabled(); }
    // The glyph pictures a number widget shows, left to right: "num1w num2w".
    std::string number(const std::string& key) {
        std::string out;
        for (const auto& glyph : *img().glyphs(key)) {
            if (!glyph->visible()) continue;
            out += (out.empty() ? "" : " ") + glyph->textureName();
        }
        return out;
    }

    // The first story floor's battle, started as its fight button starts it, with the
    // player's gold set to `gold`.
    void battleOnScreen(double gold = 40) {
        sysinfo().images->startBattle(sparr(), img(), sysinfo(), 0, 0, 0);
        ASSERT_TRUE(sysinfo().runState.isArray());
        sysinfo().runState.get(RunStateLayout::record).set(BattleRecord::gold, encode(gold));
    }

    // Whether a message with that text picture shows on the layer.
    bool message(const std::string& layer, const std::string& text) {
        return holdsPicture(sparr().at(layer), text);
    }
    static bool holdsPicture(const platform::Container& layer, const std::string& text) {
        for (const auto& child : layer.children()) {
            if (const auto* picture = dynamic_cast<const platform::Image*>(child.get());
                picture && picture->textureName() == text) {
                return true;
            }
            if (const auto* inner = dynamic_cast<const platform::Container*>(child.get());
                inner && holdsPicture(*inner, text)) {
                return true;
            }
        }
        return false;
    }

    // The sound effects played since the last call, by file name.
    std::vector<std::string> sounds() {
        std::vector<std::string> names;
        for (const auto& call : host().sound().calls()) {
            if (call.kind != platform::SilentSoundSystem::Call::Kind::Effect) continue;
            names.push_back(call.path.substr(call.path.find_last_of('/') + 1));
        }
        host().sound().clearCalls();
        return names;
    }

    void openShop(int index = Shop::kDefaultSlot) {
        shop().open(sparr(), sysinfo(), img(), index);
        settle();
    }
};

}  // namespace game::test
