#pragma once

#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "platform/store/StoreRegistry.h"
#include "screens/progress/MenuFlow.h"

namespace game::test {

// A registry as the root of the scene builds it, on a store in a temporary folder:
// the codec, the data manager, the menu flow with its relic screen and the main store.
class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        stores = openStores();
        sysinfo.system = std::make_shared<SystemCore>();
        sysinfo.system->store = &stores->open(kMainStore);
        sysinfo.codec = std::make_shared<BigInt>();
        sysinfo.data = std::make_shared<DataManager>();
        sysinfo.menuFlow = std::make_shared<MenuFlow>();
    }

    std::unique_ptr<platform::StoreRegistry> openStores() {
        return std::make_unique<platform::StoreRegistry>(
            folder.string(), [this](const std::string& message) { reports.push_back(message); });
    }

    // What the root does at start-up: tables, a new game when none is saved, the working copy.
    void startGame() {
        if (!tablesLoaded) sysinfo.data->loadBaseData(sysinfo);
        tablesLoaded = true;
        if (!saved().isPresent()) store().data()["playdata"] = sysinfo.data->newPlayerData();
        sysinfo.playerData = sysinfo.data->deepCopy(saved());
    }

    platform::Store& store() { return *sysinfo.system->store; }
    core::Value saved() { return store().data().get("playdata"); }
    // The player data as the next start of the game would read it from disk.
    core::Value savedOnDisk() {
        auto next = openStores();
        return next->open(kMainStore).data().get("playdata").deepCopy();
    }
    double decode(const core::Value& v) const { return codec.ButtontoUse(v); }
    core::Value encode(double n) const { return codec.TakeButton(n); }

    static constexpr const char* kMainStore = "Umbrafoldsysinfo";
    const BigInt codec{};
    TempFolder temp;
    std::filesystem::path folder = temp.path();
    std::vector<std::string> reports;
    std::unique_ptr<platform::StoreRegistry> stores;
    Sysinfo sysinfo;
    bool tablesLoaded = false;
};

}  // namespace game::test
