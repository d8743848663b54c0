/*
 * Opens the window and its renderer, gathers the services an AppHost needs, and then drives that
 * host from one loop. The constructor goes from video to window, renderer, services and host, as
 * later steps use earlier ones. Each pass of run waits as long as the pacer asks, hands queued SDL
 * events to the host through handle and handleWindow, then steps and draws a frame. quit_ ends the
 * loop, and mouseDown_ carries the button's state between events.
 */
#include "platform/sdl/SdlWindowApp.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/app/FramePacer.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/display/ErrorReporter.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlMedia.h"
#include "platform/sdl/SdlSoundSystem.h"
#include "platform/sound/SilentSoundSystem.h"

namespace platform {

namespace {

void reportError(const std::string& message) { ErrorReporter::report(message); }

constexpr const char* kHeadlessHint = "run with --headless --script FILE to play without one";

// SDL falls back to drivers that draw nowhere when it finds no display; a window on
// one of them would run unseen for ever. They are taken only when asked for by name.
bool showsNothing(const char* driver) {
    if (!driver) return true;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    const char* asked = ::getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER unset, a "dummy" driver counts as showing nothing; with it set to
    // dummy, the same driver is accepted.
    return !asked || name != asked;
}

// The counter starts at an arbitrary point, so only the difference between two readings means
// anything.
double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

SdlWindowApp::SdlWindowApp(const HostSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("no display to open a window on (") + SDL_GetError() + "); " + kHeadlessHint);
    }
    if (showsNothing(SDL_GetCurrentVideoDriver())) {
        // The destructor does not run when the constructor throws, so the subsystems are shut down
        // here by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("no display to open a window on; ") + kHeadlessHint);
    }
    window_ = SDL_CreateWindow("Umbrafold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window_) {
        // Copied first, as shutting SDL down may change the message SDL_GetError points to.
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open the window: " + why);
    }
    try {
        renderer_ = std::make_unique<GpuRenderer>(window_, reportError);
    } catch (...) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw;
    }
    SDL_DisableScreenSaver();

    AppHost::Services services;
    services.assets = AssetFolder::locate(settings.assetsFolder, reportError);
    services.device = std::make_unique<SdlDevice>(window_, DeviceLanguage::detect(settings.language, ::getenv));
    // The sound system takes services.assets, so the folder has to be located before this.
    services.sound = settings.mute ? std::make_unique<SilentSoundSystem>(reportError)
                                   : SdlSoundSystem::open(services.assets, reportError);
    services.text = SdlMedia::text(settings, reportError);
    services.images = std::make_shared<SdlImageLoader>();
    services.dataFolder = settings.dataFolder;
    services.http = std::make_shared<HttpTextLoader>(settings.server, settings.serverTimeoutSeconds);
    app_ = std::make_unique<AppHost>(std::move(services));
}

SdlWindowApp::~SdlWindowApp() {
    // The game and its textures go before the renderer and the window they were drawn with.
    app_.reset();
    renderer_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindowApp::run() {
    FramePacer pacer;
    while (!quit_) {
        if (const double wait = pacer.waitBeforeNextFrame(secondsNow()); wait > 0) {
            // Rounded down to whole milliseconds, 0.0166 s to 16 ms, so rounding never lengthens
            // the wait; under 1 ms it becomes a delay of 0.
            SDL_Delay(static_cast<Uint32>(std::floor(wait * 1000)));
        }
        // Events are read after the wait, so the frame acts on the latest input.
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        if (quit_) break;
        pacer.frameRuns(secondsNow());
        app_->frame(pacer.period());
        app_->renderChanges(*renderer_, renderer_->lostFrame());
    }
}

void SdlWindowApp::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            app_->touch(TouchPhase::Began, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            // Only the left button sets mouseDown_, so moving with just the right one held is
            // still a hover.
            app_->touch(mouseDown_ ? TouchPhase::Moved : TouchPhase::Hover, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press seen here, so an Ended always has a Began before
            // it.
            if (event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            app_->touch(TouchPhase::Ended, event.button.x, event.button.y);
            break;
        case SDL_KEYDOWN:
            // SDL repeats the event while a key is held; only the first press reaches the game.
            if (event.key.repeat) break;
            if (auto code = SdlKeys::toKeyCode(event.key.keysym.sym)) app_->key(*code);
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            app_->setActive(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            app_->setActive(true);
            break;
        default:
            break;
    }
}

void SdlWindowApp::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        // Minimising can bring both events, so setActive(false) may come twice in a row.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            app_->setActive(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            // What the window showed may be gone by now, so a redraw is asked for as the game
            // becomes active.
            renderer_->redrawNextFrame();
            app_->setActive(true);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            renderer_->redrawNextFrame();
            break;
        default:
            break;
    }
}

}  // namespace platform
