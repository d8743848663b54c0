/*
 * Checks how a reported error travels: as one stamped line to standard error and the same line to
 * a log file, which is set aside once it grows past its limit. Each test points the reporter at a
 * log in its own temporary folder, captures standard error around the calls, and then reads the
 * file back. The last test follows the version through `initVersion` into the store and through
 * `finishBoot` into the log.
 */
#include "tables/ErrorReporter.h"

#include <gtest/gtest.h>

#include "support/RegistryRig.h"

#include "support/ReadText.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "platform/store/StoreRegistry.h"
#include "support/TempFolder.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

class ErrorReporterTest : public ::testing::Test {
protected:
    // The path must be set before the first report, so that the lines land in the test's folder.
    void SetUp() override { reporter.logFile = (folder / ErrorReporter::kLogFileName).string(); }

    std::string log() const { return readText(reporter.logFile); }

    TempFolder temp;
    // Built from `temp`, so it must stay declared after it: members are initialised in the order
    // of declaration.
    const fs::path folder = temp.path();
    ErrorReporter reporter;
};

TEST_F(ErrorReporterTest, ATraceGoesWithItsTimeToStandardErrorAndTheLog) {
    ::testing::internal::CaptureStderr();
    reporter.reportError("refresh: no record at 4");
    reporter.reportError("attack: no tile", 0, 1);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    // `regex_match` has to cover the whole output, and `.` does not match a line break, so this
    // allows exactly two lines, the first with a full stamp down to milliseconds.
    const std::regex line(
        R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} error: refresh: no record at 4\n.*attack: no tile\n)");
    EXPECT_TRUE(std::regex_match(printed, line)) << printed;
    EXPECT_EQ(log(), printed);
}

TEST_F(ErrorReporterTest, EachTraceIsOneLineOfSafeBytesOfBoundedLength) {
    ::testing::internal::CaptureStderr();
    // An escape byte, a byte that is not valid UTF-8 and a line break. All three must come out as
    // visible text such as `\x1b`, or one trace could pass for two lines.
    reporter.reportError("a file said: \x1b[2J\xff\nforged line");
    reporter.reportError(std::string(3 * ErrorReporter::kTraceLimitBytes, 'x'));
    ::testing::internal::GetCapturedStderr();
    const std::string written = log();
    std::vector<std::string> lines;
    // Collects only lines ended by a line break; a tail without one would be left out of the
    // count.
    for (std::size_t start = 0, end; (end = written.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(written.substr(start, end - start));
    }
    ASSERT_EQ(lines.size(), 2u) << written;
    EXPECT_NE(lines[0].find("a file said: \\x1b[2J\\xff\\nforged line"), std::string::npos) << lines[0];
    // The 100 bytes leave room for the stamp and the note on how much was cut.
    EXPECT_LT(lines[1].size(), ErrorReporter::kTraceLimitBytes + 100);
    EXPECT_NE(lines[1].find("more bytes"), std::string::npos);
}

TEST_F(ErrorReporterTest, TheStartUpsEmptyTraceRecordsNothing) {
    ::testing::internal::CaptureStderr();
    reporter.reportError("", 0, 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(fs::exists(reporter.logFile));
}

TEST_F(ErrorReporterTest, AnUnwritableLogCostsTheLogLineAlone) {
    // The parent folder does not exist, so the log cannot be opened.
    reporter.logFile = (folder / "no-such-folder" / "errors.log").string();
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(reporter.reportError("still reported"));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("still reported"), std::string::npos);
}

TEST_F(ErrorReporterTest, AFullLogStartsAfreshBesideTheOlderOne) {
    {
        // The inner scope closes the stream, so all the bytes, one more than the limit, are in the
        // file before the reporter looks at it.
        std::ofstream big(reporter.logFile);
        big << std::string(ErrorReporter::kLogLimitBytes + 1, 'x');
    }
    ::testing::internal::CaptureStderr();
    reporter.reportError("after the limit");
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs::exists(reporter.logFile + ".old"));
    // The new log holds one line: 23 characters of time, 8 of ` error: `, 15 of text and the line
    // break, 47 bytes in all.
    EXPECT_LT(fs::file_size(reporter.logFile), 100u);
    EXPECT_NE(log().find("after the limit"), std::string::npos);
}

// The version the start-up hands over is what the next start reads and what the
// boot's last log line names, whatever the version is.
TEST_F(ErrorReporterTest, TheVersionGivenIsSavedForTheNextStartAndNamedAtTheEndOfTheBoot) {
    RegistryRig rig(folder);
    Sysinfo& sysinfo = rig.sysinfo;
    reporter.initVersion(sysinfo, "r7");
    EXPECT_EQ(sysinfo.system->store->data().get("bigv"), core::Value("r7"));

    Img img;
    SpArr sparr;
    reporter.finishBoot(img, sysinfo, sparr, "r7");
    EXPECT_NE(log().find("boot finished, version r7\n"), std::string::npos) << log();
}

}  // namespace
}  // namespace game::test
