/*
 * Turns an error's trace into one time-stamped line, prints it to standard error and appends it to
 * the log file, which is moved aside once it has outgrown its limit. The end of a boot is marked
 * in the log alone, and the save version goes into the store's data.
 */
#include "tables/ErrorReporter.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "core/GameError.h"
#include "core/SafeText.h"
#include "platform/store/Store.h"

namespace game {

std::string ErrorReporter::timeStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    // strftime returns the 19 characters it wrote, so the milliseconds start over its closing
    // zero: 1234567890123 ms since the epoch end in .123.
    std::snprintf(text + length, sizeof text - length, ".%03d", static_cast<int>(millis));
    return text;
}

void ErrorReporter::reportError(const std::string& trace, double, double) const {
    if (trace.empty()) return;
    // Traces carry bytes from saved files: one line of valid text, of bounded length.
    const std::string line = timeStamp() + " error: " + core::SafeText::of(trace, kTraceLimitBytes);
    std::fprintf(stderr, "%s\n", line.c_str());
    appendToLog(line);
}

void ErrorReporter::initVersion(Sysinfo& sysinfo, const std::string& version) const {
    if (!sysinfo.system || !sysinfo.system->store) throw core::GameError("initVersion: the registry has no store");
    sysinfo.system->store->data().set("bigv", version);
}

void ErrorReporter::finishBoot(Img&, Sysinfo&, SpArr&, const std::string& version) const {
    appendToLog(timeStamp() + " boot finished, version " + version);
}

// A log that cannot be written costs the log line, never the game: the line has
// gone to standard error already.
void ErrorReporter::appendToLog(const std::string& line) const {
    if (logFile.empty()) return;
    std::error_code error;
    // For a log that does not exist yet, file_size returns the largest possible value and sets the
    // error, so the size test alone would ask for a rename.
    if (std::filesystem::file_size(logFile, error) > static_cast<std::uintmax_t>(kLogLimitBytes) && !error) {
        std::filesystem::rename(logFile, logFile + ".old", error);
    }
    std::ofstream log(logFile, std::ios::app);
    if (log) log << line << '\n';
}

}  // namespace game
