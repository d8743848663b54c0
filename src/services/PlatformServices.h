#pragma once

namespace platform {
class DisplayObject;
class Store;
}  // namespace platform

namespace game {

// The adverts, leaderboard and achievements of the build target, driven through
// their mailbox keys in the main store.
class PlatformServices {
public:
    platform::Store* store = nullptr;  // the main store; set by the document class

    // Starts the services of the build target on the frames of `sprite`.
    void run(platform::DisplayObject& /*sprite*/) {}  // built with the platform services
};

}  // namespace game
