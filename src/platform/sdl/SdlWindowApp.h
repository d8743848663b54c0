#pragma once

#include <SDL.h>

#include <memory>

#include "platform/app/AppHost.h"
#include "platform/app/HostSettings.h"
#include "platform/sdl/GpuRenderer.h"

namespace platform {

// The game in a desktop window: a portrait window of the settings' size, drawn
// by the GPU renderer, 60 frames a second. The mouse is the finger (pressed:
// began, moved while held, ended on release; moving without a button: hover),
// Escape is the back key, losing focus or minimising deactivates the game and
// getting it back activates it. The screen saver stays off while it runs.
class SdlWindowApp {
public:
    // Throws std::runtime_error when SDL cannot open a window.
    explicit SdlWindowApp(const HostSettings& settings);
    ~SdlWindowApp();
    SdlWindowApp(const SdlWindowApp&) = delete;
    SdlWindowApp& operator=(const SdlWindowApp&) = delete;

    AppHost& app() { return *app_; }

    // Runs frames until the window is closed.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);

    SDL_Window* window_ = nullptr;
    std::unique_ptr<GpuRenderer> renderer_;
    std::unique_ptr<AppHost> app_;
    bool quit_ = false;
    bool mouseDown_ = false;
};

}  // namespace platform
