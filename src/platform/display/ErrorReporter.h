#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "core/GameError.h"

namespace platform {

// Where the platform sends an exception that escaped a handler, a frame listener, a
// tween call or a delayed call. The game installs its error reporter; until then the
// text goes to standard error. Either way the frame goes on: the game never dies of
// an event.
class ErrorReporter {
public:
    // An empty sink puts the standard-error default back.
    static void install(core::ErrorSink sink);
    static void report(const std::string& message);

    // Runs f; an exception escaping it is reported as "<where><detail>: <what>" and
    // swallowed. True when f returned normally. The text is only put together when
    // something fails, so guarding every listener call costs nothing.
    template <class F>
    static bool guard(std::string_view where, std::string_view detail, F&& f) noexcept {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            reportEscape(where, detail, e.what());
        } catch (...) {
            reportEscape(where, detail, "an exception that is no std::exception");
        }
        return false;
    }
    template <class F>
    static bool guard(std::string_view where, F&& f) noexcept {
        return guard(where, {}, std::forward<F>(f));
    }

private:
    static void reportEscape(std::string_view where, std::string_view detail, std::string_view what) noexcept;
};

}  // namespace platform
