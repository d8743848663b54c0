#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/GameError.h"
#include "platform/display/ErrorReporter.h"
#include "tables/ErrorReporter.h"

namespace game::test {

// Sends what the platform reports to the test's sink while it lives, and puts the
// default back when it goes, also when a failed assertion ends a test.
class ErrorReporterGuard {
public:
    explicit ErrorReporterGuard(core::ErrorSink sink) { platform::ErrorReporter::install(std::move(sink)); }
    // Into the game's log, as start-up wires it.
    explicit ErrorReporterGuard(std::shared_ptr<const ErrorReporter> errors)
        : ErrorReporterGuard([errors = std::move(errors)](const std::string& trace) { errors->reportError(trace); }) {}
    ~ErrorReporterGuard() { platform::ErrorReporter::install({}); }
    ErrorReporterGuard(const ErrorReporterGuard&) = delete;
    ErrorReporterGuard& operator=(const ErrorReporterGuard&) = delete;
};

}  // namespace game::test
