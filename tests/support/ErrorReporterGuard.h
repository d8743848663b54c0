#pragma once

#include <utility>

#include "core/GameError.h"
#include "platform/display/ErrorReporter.h"

namespace game::test {

// Sends what the platform reports to the test's sink while it lives, and puts the
// default back when it goes, also when a failed assertion ends a test.
class ErrorReporterGuard {
public:
    explicit ErrorReporterGuard(core::ErrorSink sink) { platform::ErrorReporter::install(std::move(sink)); }
    ~ErrorReporterGuard() { platform::ErrorReporter::install({}); }
    ErrorReporterGuard(const ErrorReporterGuard&) = delete;
    ErrorReporterGuard& operator=(const ErrorReporterGuard&) = delete;
};

}  // namespace game::test
