/*
 * Runs the real window loop on queued SDL events and compares what the game's listeners heard, in
 * order. The listeners and the document are set up first. Then run() blocks, the second frame
 * queues a whole user session ending in a quit event, and the loop returns. The log is checked
 * after the window is gone.
 */
#include "platform/sdl/SdlWindowApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/ErrorReporterGuard.h"
#include "support/TempFolder.h"
#include "platform/app/KeyCodes.h"
#include "platform/display/Container.h"
#include "platform/display/ErrorReporter.h"

namespace fs = std::filesystem;
using platform::AppHost;
using platform::Container;
using platform::Event;
using platform::HostSettings;
using platform::SdlWindowApp;
using platform::TouchEvent;
using platform::TouchPhase;

namespace {

// SDL copies the event into its queue, so the parameter may end with the call.
void push(SDL_Event event) { SDL_PushEvent(&event); }

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event keyDown(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
}

}  // namespace

// The dummy video driver gives a window without a display; the events a user
// would cause are queued by hand while the loop runs.
TEST(SdlWindowAppTest, TheLoopTurnsMouseWindowAndKeyEventsIntoTheGamesEvents) {
    std::vector<std::string> reports;
    // Held in an optional so that it can be ended before the expectations instead of at the end of
    // the test.
    std::optional<game::test::ErrorReporterGuard> guard(std::in_place,
                                                        [&](const std::string& m) { reports.push_back(m); });
    HostSettings settings;
    settings.mute = true;
    const TempFolder data;
    settings.dataFolder = data.path().string();
    std::vector<std::string> heard;
    int frames = 0;
    {
        // The inner block destroys the window before the log and the counter that its listeners
        // hold by reference.
        SdlWindowApp window(settings);
        EXPECT_EQ(window.app().device().screenWidth(), HostSettings::kDefaultWidth);
        EXPECT_EQ(window.app().device().screenHeight(), HostSettings::kDefaultHeight);
        window.app().hostDocument([&](AppHost& host) {
            auto document = std::make_shared<Container>();
            host.stage().addEventListener("touch", [&](Event& e) {
                // Indexed by the value of the phase, so the order has to match TouchPhase from 0
                // to 3.
                static const char* kPhases[] = {"hover", "began", "moved", "ended"};
                const auto& touch = e.as<TouchEvent>()->touches().front();
                heard.push_back(std::string(kPhases[static_cast<int>(touch.phase)]) + " " +
                                std::to_string(static_cast<int>(touch.global.x)));
            });
            for (const char* type : {"activate", "deactivate"}) {
                // The type is captured by value because the loop variable changes while the
                // listener lives on.
                document->addEventListener(type, [&, type](Event&) { heard.push_back(type); });
            }
            document->addEventListener("keyDown", [&](Event& e) {
                const bool back = e.as<platform::KeyboardEvent>()->keyCode() == platform::KeyCodes::Back;
                heard.push_back(back ? "back" : "key");
            });
            document->addEventListener("enterFrame", [&](Event&) {
                // Queues the events once only. The final count of 2 also shows that no frame ran
                // after the quit event.
                if (++frames != 2) return;
                push(mouseMotion(5, 5));
                push(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
                push(mouseMotion(20, 10));
                push(mouseButton(SDL_MOUSEBUTTONUP, 30, 10));
                push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
                // Losing focus has already deactivated the game, so minimising adds no second
                // "deactivate" to the log.
                push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
                push(windowEvent(SDL_WINDOWEVENT_RESTORED));
                push(keyDown(SDLK_ESCAPE));
                // Queued last, so everything before it is handled before the loop ends.
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                push(quit);
            });
            return document;
        });
        window.run();
    }
    guard.reset();
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"hover 5", "began 10", "moved 20", "ended 30", "deactivate", "activate",
                                               "back"}));
}
