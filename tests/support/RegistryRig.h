#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "boot/ServiceWiring.h"
#include "core/GameError.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "platform/store/StoreRegistry.h"
#include "screens/progress/MenuFlow.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"

namespace game::test {

// The data side of the registry as the root of the scene builds it, on stores in a
// folder of the caller's: the system object with the main store, the codec, the data
// manager and the menu flow with its relic screen. What the stores report goes to
// `reports` (nothing by default).
class RegistryRig {
public:
    static constexpr const char* kMainStore = "Umbrafoldsysinfo";

    explicit RegistryRig(std::filesystem::path folder, core::ErrorSink reports = [](const std::string&) {})
        : folder_(std::move(folder)), reports_(std::move(reports)), stores_(openStores()) {
        sysinfo.system = std::make_shared<SystemCore>();
        sysinfo.system->store = &stores_->open(kMainStore);
        sysinfo.codec = std::make_shared<BigInt>();
        sysinfo.data = std::make_shared<DataManager>();
        sysinfo.menuFlow = std::make_shared<MenuFlow>();
        ServiceWiring::install(sysinfo);
    }
    RegistryRig(const RegistryRig&) = delete;
    RegistryRig& operator=(const RegistryRig&) = delete;

    // Fresh stores on the same folder: what the next start of the game reads from disk.
    std::unique_ptr<platform::StoreRegistry> openStores() const {
        return std::make_unique<platform::StoreRegistry>(folder_.string(), reports_);
    }
    platform::Store& store() const { return *sysinfo.system->store; }

    // What the root does at start-up: the tables (once), a new game when none is
    // saved, the working copy.
    void startGame() {
        if (!tablesLoaded_) sysinfo.data->loadBaseData(sysinfo);
        tablesLoaded_ = true;
        if (!store().data().get("playdata").isPresent()) store().data()["playdata"] = sysinfo.data->newPlayerData();
        sysinfo.playerData = sysinfo.data->deepCopy(store().data().get("playdata"));
    }

private:
    std::filesystem::path folder_;
    core::ErrorSink reports_;
    std::unique_ptr<platform::StoreRegistry> stores_;

public:
    Sysinfo sysinfo;

private:
    bool tablesLoaded_ = false;
};

}  // namespace game::test
