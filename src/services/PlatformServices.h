#pragma once

#include <memory>
#include <string>

#include "platform/display/EventDispatcher.h"

namespace platform {
class AppHost;
class Container;
class DisplayObject;
class Store;
class TextField;
}  // namespace platform

namespace game {

// The adverts, leaderboard and achievements of the build target, spoken to through
// their mailbox keys in the main store and polled every frame. A desktop has none of
// these services, so local stand-ins answer exactly as the phone's would: an advert
// is a full-screen picture with a countdown over the game, the leaderboard and the
// achievements are kept in a store of their own ("Umbrafoldservices") and shown in a
// simple view. Nothing goes over the network.
class PlatformServices {
public:
    static constexpr int kReadinessFrames = 2400;  // frames between two readiness tests
    static constexpr int kAdvertFrames = 180;      // an advert shows for three seconds
    static constexpr const char* kRecordsStore = "Umbrafoldservices";

    PlatformServices();
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    platform::Store* store = nullptr;      // the main store; set by the document class
    platform::AppHost* host = nullptr;     // pictures and the records' store; set with it

    // Starts the services of the build target (the stored `state`) on the frames of
    // `sprite`, which lies over the game: 0 interstitial adverts; 1 rewarded videos,
    // leaderboard and achievements; 2 none.
    void run(platform::DisplayObject& sprite);

    bool showingAdvert() const { return advertFramesLeft_ > 0; }
    bool showingLeaderboard() const;

private:
    enum class Target { Interstitial, Phone, Web };

    void frame();
    void setUp();
    void testReadiness();
    void serveAdvertRequest();
    void showAdvert();
    void countDownAdvert();
    void serveScore();
    void serveAchievement();
    void serveLeaderboardRequest();
    void closeView();
    std::shared_ptr<platform::Container> makeView(bool tapToClose);
    void flush() const;
    platform::Store& records() const;

    Target target_ = Target::Web;
    bool setUp_ = false;
    int counter_ = 0;
    int advertFramesLeft_ = 0;
    platform::Container* sprite_ = nullptr;
    std::shared_ptr<platform::Container> view_;
    std::shared_ptr<platform::TextField> countdown_;
    platform::ListenerId frameListener_ = 0;
};

}  // namespace game
