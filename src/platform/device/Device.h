#pragma once

#include <string>

namespace platform {

// What the game asks of the device it runs on.
class Device {
public:
    virtual ~Device() = default;
    // The full screen the game draws on, in pixels: the window in a desktop build.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // A language code such as "zh-CN" or "en-US".
    virtual std::string language() const = 0;
    // Keeps the screen from dimming or locking while the game runs.
    virtual void keepAwake() = 0;
};

}  // namespace platform
