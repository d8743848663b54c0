/*
 * Passes error text to one process-wide sink, or to standard error while that sink is empty. Text
 * from guarded calls comes through reportEscape, which joins its parts and hands them to report,
 * so both routes share the same fallback.
 */
#include "platform/display/ErrorReporter.h"

#include <cstdio>

namespace platform {

namespace {

core::ErrorSink& installedSink() {
    static core::ErrorSink sink;
    return sink;
}

void printToStderr(const std::string& message) { std::fprintf(stderr, "error: %s\n", message.c_str()); }

}  // namespace

void ErrorReporter::install(core::ErrorSink sink) { installedSink() = std::move(sink); }

void ErrorReporter::report(const std::string& message) {
    const core::ErrorSink& sink = installedSink();
    if (!sink) {
        printToStderr(message);
        return;
    }
    // A reporter that fails itself must not take the frame down with it.
    try {
        sink(message);
    } catch (...) {
        printToStderr(message);
        printToStderr("the error reporter failed while reporting the line above");
    }
}

void ErrorReporter::reportEscape(std::string_view where, std::string_view detail, std::string_view what) noexcept {
    // Building the text can itself throw, and an exception leaving a noexcept function ends the
    // program, so a fixed string is printed instead.
    try {
        std::string message(where);
        message += detail;
        message += ": ";
        message += what;
        report(message);
    } catch (...) {
        std::fputs("error: out of memory while reporting an error\n", stderr);
    }
}

}  // namespace platform
