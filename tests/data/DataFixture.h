#pragma once

#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/BigInt.h"
#include "platform/store/StoreRegistry.h"
#include "support/RegistryRig.h"
#include "tables/Sysinfo.h"

namespace game::test {

// A registry as the root of the scene builds it, on a store in a temporary folder:
// the codec, the data manager, the menu flow with its relic screen and the main store.
class DataFixture : public ::testing::Test {
protected:
    std::unique_ptr<platform::StoreRegistry> openStores() { return rig.openStores(); }

    // What the root does at start-up: tables, a new game when none is saved, the working copy.
    void startGame() { rig.startGame(); }

    platform::Store& store() { return *sysinfo.system->store; }
    core::Value saved() { return store().data().get("playdata"); }
    // The player data as the next start of the game would read it from disk.
    core::Value savedOnDisk() {
        auto next = openStores();
        return next->open(kMainStore).data().get("playdata").deepCopy();
    }
    double decode(const core::Value& v) const { return codec.ButtontoUse(v); }
    core::Value encode(double n) const { return codec.TakeButton(n); }

    static constexpr const char* kMainStore = RegistryRig::kMainStore;
    const BigInt codec{};
    TempFolder temp;
    std::filesystem::path folder = temp.path();
    std::vector<std::string> reports;
    RegistryRig rig{folder, [this](const std::string& message) { reports.push_back(message); }};
    Sysinfo& sysinfo = rig.sysinfo;
    std::unique_ptr<platform::StoreRegistry> stores;  // a test's own fresh stores, from openStores
};

}  // namespace game::test
