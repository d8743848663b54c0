#pragma once

#include <string>

#include "platform/device/Device.h"

namespace platform {

// A device with a fixed screen and language, for tests and headless runs.
class HeadlessDevice : public Device {
public:
    HeadlessDevice(int width, int height, std::string language)
        : width_(width), height_(height), language_(std::move(language)) {}

    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    std::string language() const override { return language_; }
    void keepAwake() override { keptAwake_ = true; }

    bool keptAwake() const { return keptAwake_; }

private:
    int width_;
    int height_;
    std::string language_;
    bool keptAwake_ = false;
};

}  // namespace platform
