#pragma once

#include <SDL.h>

#include <string>

#include "platform/device/Device.h"

namespace platform {

// The desktop window as the game's device: its size is the screen.
class SdlDevice : public Device {
public:
    SdlDevice(SDL_Window* window, std::string language) : window_(window), language_(std::move(language)) {}

    int screenWidth() const override;
    int screenHeight() const override;
    std::string language() const override { return language_; }
    void keepAwake() override { SDL_DisableScreenSaver(); }

private:
    SDL_Window* window_;
    std::string language_;
};

}  // namespace platform
