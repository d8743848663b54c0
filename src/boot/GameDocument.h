#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/Value.h"
#include "platform/display/Container.h"
#include "platform/display/EventDispatcher.h"

namespace platform {
class AppHost;
class Scene;
class Store;
}  // namespace platform

namespace game {

class ErrorReporter;
class GameRoot;
class MusicPlayer;
class PlatformServices;

// The program's main display object, on the runtime's native stage for the whole
// run. It opens the main store, waits 45 frames with the device kept awake, fills
// the store's defaults (discarding a save too old to read), starts the platform
// services and the drawing scene with GameRoot as its root, and then watches the
// store: it starts the music once the scene is ready and makes a new scene when a
// restart is asked for. It is never restarted itself.
class GameDocument : public platform::Container {
    // First of all members: the stores report what they find while they load, and
    // those reports belong in the log like every other.
    std::shared_ptr<ErrorReporter> errors_;

public:
    static constexpr int kFramesBeforeStart = 45;
    static constexpr double kDesignWidth = 360;
    // The 40 one-time flags: 39 tutorial hints and the boss-0 skill gift, in the
    // order the start-up sets them.
    static const std::array<const char*, 40> kHintFlags;

    GameDocument(platform::AppHost& runtime, int buildTarget = 0);
    ~GameDocument() override;

    // True when a stored save version `bigv` is too old to be read.
    static bool isDiscarded(const core::Value& bigv);
    // "chn" for the device languages zh-CN and zh-TW, "eng" for every other one.
    static const char* languageFor(const std::string& deviceLanguage);

    const int buildTarget;
    platform::Store& store;
    MusicPlayer& music() { return *music_; }
    PlatformServices& services() { return *services_; }
    int frameCount = 0;
    std::shared_ptr<platform::Container> serviceSprite;
    std::shared_ptr<platform::Scene> scene;
    bool musicStarted = false;

    // The root of the running scene, or null before the scene starts.
    GameRoot* root() const;

private:
    void countFrames();
    void initStore();
    void fillDefaults();
    void dropMisshapenSettings();
    void discardSave();
    void writeStartKeys();
    void startScene();
    void createScene();
    void watchStore();
    void changeFocus(bool active);

    // The reporter of this run, writing to the log in the data folder, installed as
    // the platform's.
    static std::shared_ptr<ErrorReporter> installReporter(platform::AppHost& runtime);

    platform::AppHost& runtime_;
    std::unique_ptr<MusicPlayer> music_;
    std::unique_ptr<PlatformServices> services_;
    platform::ListenerId counter_ = 0;
};

}  // namespace game
