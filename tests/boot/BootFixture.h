#pragma once

#include <gtest/gtest.h>

#include "support/ReadText.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "boot/GameDocument.h"
#include "boot/GameRoot.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "core/Value.h"
#include "core/ValueJson.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "platform/app/HeadlessHost.h"
#include "platform/store/StoreRegistry.h"
#include "screens/progress/MenuFlow.h"
#include "support/RegistryRig.h"
#include "support/TempFolder.h"

namespace game::test {

// The program as it starts on a device: a headless host on a data folder of its own,
// whose stores a test may fill before the document is made, and the document.
class BootFixture : public ::testing::Test {
protected:
    static constexpr const char* kMain = "Umbrafoldsysinfo";
    static constexpr const char* kBackup = "Umbrafoldsysinfo2";
    static constexpr int kBootFrameLimit = 240;

    void SetUp() override {
        settings.width = 540;
        settings.height = 960;
        settings.language = "en";
        settings.dataFolder = folder.string();
    }
    void TearDown() override { stop(); }

    // The host alone: its stores can be filled before the program starts.
    platform::HeadlessHost& host() {
        // A test's game must never read or write the player's own saves.
        if (settings.dataFolder.empty()) ADD_FAILURE() << "a test host without a data folder of its own";
        if (!host_) host_ = std::make_unique<platform::HeadlessHost>(settings, std::move(media));
        return *host_;
    }
    void seed(const char* store, const char* key, const core::Value& value) {
        host().app().stores().open(store).data().set(key, value);
    }
    void seedJson(const char* store, const char* key, const std::string& json) {
        seed(store, key, core::ValueJson::read(json));
    }
    void start(int buildTarget = 0) {
        host().app().hostDocument([this, buildTarget](platform::AppHost& runtime) {
            document = std::make_shared<GameDocument>(runtime, buildTarget);
            return document;
        });
        ASSERT_TRUE(document);
    }
    // Ends the program, as closing it does; the files stay.
    void stop() {
        document.reset();
        host_.reset();
    }
    void frames(int count) { host().frames(count); }
    // Runs frames up to the 45th, when the store is set up and the scene starts.
    void runToStart() { frames(GameDocument::kFramesBeforeStart - document->frameCount); }
    // Runs frames until the scene's root has reached its ready stage.
    void runToReady() {
        for (int i = 0; i < kBootFrameLimit; ++i) {
            if (root() && root()->bootStage() == GameRoot::BootStage::Running) return;
            frames(1);
        }
        FAIL() << "the boot did not reach its ready stage";
    }

    GameRoot* root() const { return document ? document->root() : nullptr; }
    platform::Store& store(const char* name = kMain) { return host().app().stores().open(name); }
    core::Value key(const char* name) { return store().data().get(name); }
    // What the next start of the program would read from the disk.
    core::Value onDisk(const char* storeName, const char* keyName) const {
        platform::StoreRegistry fresh(folder.string(), [](const std::string&) {});
        return fresh.open(storeName).data().get(keyName).deepCopy();
    }
    std::string errorLog() const;

    // A usable player data from the game's own tables, marked so it can be told
    // apart from a new game: story floor 3 won with two stars.
    core::Value markedPlayerData() const;

    platform::HostSettings settings;
    platform::HeadlessHost::Media media;  // text, pictures and screenshots; none by default
    TempFolder temp;
    const std::filesystem::path folder = temp.path();
    std::shared_ptr<GameDocument> document;

private:
    std::unique_ptr<platform::HeadlessHost> host_;
};

inline std::string BootFixture::errorLog() const { return readText(folder / "errors.log"); }

inline core::Value BootFixture::markedPlayerData() const {
    RegistryRig rig(folder / "tables");  // its store is never written
    rig.sysinfo.data->loadBaseData(rig.sysinfo);
    core::Value playdata = rig.sysinfo.data->newPlayerData();
    playdata[1].set(3, 2);
    return playdata;
}

}  // namespace game::test
