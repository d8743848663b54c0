#pragma once

#include <memory>
#include <string>

#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "platform/display/Container.h"
#include "platform/display/EventDispatcher.h"

namespace platform {
class AppHost;
class KeyboardEvent;
class Store;
}  // namespace platform

namespace game {

class PlayerDataBackup;
class PlayerDataCheck;
class SaveFailureNotice;

// The root of the drawing scene. Its construction builds the three tables and the
// registry with one instance of every service, restores or creates the player data
// and brings it up to date, fills the shop's prices and starts the loading; then the
// boot goes on frame by frame up to the ready stage and the per-frame hook. Each
// restart of the scene makes a new root, so the registry, the tables and every
// service live exactly as long as their root.
class GameRoot : public platform::Container {
public:
    enum class BootStage { Constructed, BuildingScene, FinishingLoading, Running };

    static constexpr const char* kBackupStore = "Umbrafoldsysinfo2";

    // A root, constructed and booting: what the scene's factory makes.
    static std::shared_ptr<GameRoot> create(platform::AppHost& runtime, int buildTarget);

    // `runtime` gives the stores, sounds and pictures; `buildTarget` picks the main store.
    GameRoot(platform::AppHost& runtime, int buildTarget);
    ~GameRoot() override;

    // Starts the loading and the boot's frame stages. Once, straight after the
    // construction: the loading adds pictures under the root, which needs the root
    // to be held by its shared pointer already.
    void boot();

    static const char* mainStoreName(int buildTarget);

    platform::Store& store() const { return store_; }
    // The picture of that name in Img, else the layer in SpArr, else null.
    platform::DisplayObject* find(const std::string& name) const;
    BootStage bootStage() const { return stage_; }
    Img img;
    SpArr sparr;
    Sysinfo sysinfo;

private:
    void createServices();
    void preparePlayerData();
    void createLayers();
    void waitSources();
    void waitScene();
    void waitReady();
    void readySteps();
    void run();
    void blockBackKey(platform::KeyboardEvent& key) const;
    void routeBackKey(platform::KeyboardEvent& key) const;
    // The boot's stages hang on this root's frames one at a time.
    void nextStage(BootStage stage, void (GameRoot::*handler)());
    void appendToLog(const std::string& line) const;

    platform::Store& store_;
    std::unique_ptr<PlayerDataCheck> check_;
    std::unique_ptr<PlayerDataBackup> backup_;
    std::unique_ptr<SaveFailureNotice> saveNotice_;
    BootStage stage_ = BootStage::Constructed;
    platform::ListenerId stageListener_ = 0;
};

}  // namespace game
