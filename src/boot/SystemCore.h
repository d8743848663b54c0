#pragma once

namespace platform {
class Store;
}

namespace game {

// The system object: the persisted main store, sound effects, short messages and
// the loading of the game's assets. Every part reaches the store through it.
class SystemCore {
public:
    platform::Store* store = nullptr;  // the main store of the build target
};

}  // namespace game
