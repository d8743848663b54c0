#pragma once

#include <cstddef>
#include <string>

namespace game {

struct Sysinfo;
class Img;
class SpArr;

// Where the game's caught errors go (Sysinfo::errors): each trace is written with a
// time stamp to standard error and appended to the log file in the data folder, so
// a player's report can come with the log. Each goes as one line of valid UTF-8 with
// its control characters escaped. Reporting never fails the caller. The game reports
// through platform::ErrorReporter, which start-up points here: one way into the log
// for the platform and the game alike.
class ErrorReporter {
public:
    // The log's name in the data folder.
    static constexpr const char* kLogFileName = "errors.log";
    // The log grows to about this size, then starts afresh beside one older log.
    static constexpr long kLogLimitBytes = 1L << 20;
    // Of one trace; the rest is cut, with a note of its length.
    static constexpr std::size_t kTraceLimitBytes = 4096;

    // The log file; empty: standard error only. The root sets it after creating the
    // reporter, as the data folder is the runtime's.
    std::string logFile;

    // An empty trace records nothing (the start-up sends one to mark that the error
    // path is in place). The two numbers are accepted and not used.
    void reportError(const std::string& trace, double n1 = 0, double n2 = 0) const;
    // The save version that the discard of old saves reads at the next start.
    void initVersion(Sysinfo& sysinfo, const std::string& version) const;
    // Marks the end of a boot in the log, so errors can be told apart by session.
    void finishBoot(Img& img, Sysinfo& sysinfo, SpArr& sparr, const std::string& version) const;

    // "2024-05-01 12:34:56.789", local time.
    static std::string timeStamp();

private:
    void appendToLog(const std::string& line) const;
};

}  // namespace game
