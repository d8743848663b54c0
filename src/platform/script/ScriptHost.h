#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/TouchEvent.h"

namespace platform {

class StoreRegistry;

// What a script drives. The headless app fills it in; tests give a small fake.
// Hooks left empty make the commands that need them fail with a script error,
// except `nameOf` and `reseed`, which have defaults.
struct ScriptHost {
    // Runs one frame.
    std::function<void()> frame;
    // A touch at stage pixels.
    std::function<void(TouchPhase phase, double x, double y)> touch;
    std::function<void(int keyCode)> key;
    std::function<void(bool active)> activation;
    // The object a script name stands for ("stage", a layer, a picture), or null.
    std::function<DisplayObject*(const std::string& name)> resolve;
    // The name the dump writes for an object; empty for "-". Default: its own name.
    std::function<std::string(const DisplayObject& object)> nameOf;
    StoreRegistry* stores = nullptr;
    // Renders the present frame into a PNG file; throws or returns false on failure.
    std::function<bool(const std::string& file)> screenshot;
    // Default: reseeds core::Random::shared().
    std::function<void(std::uint64_t seed)> reseed;
};

}  // namespace platform
