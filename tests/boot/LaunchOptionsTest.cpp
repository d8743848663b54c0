/*
 * Checks how command-line flags become LaunchOptions: parse gives the options, or no value and a
 * reason in its second argument. The tests go through the defaults, the flags set together, the
 * accepted window sizes and the refusals.
 */
#include "boot/LaunchOptions.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Hides the out-parameter, so that a test which does not need the reason can leave it out.
std::optional<LaunchOptions> parse(std::vector<std::string> arguments, std::string* error = nullptr) {
    std::string why;
    auto options = LaunchOptions::parse(arguments, why);
    if (error) *error = why;
    return options;
}

TEST(LaunchOptionsTest, WithoutFlagsTheGameOpensItsDefaultWindow) {
    const auto options = parse({});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->host.width, 540);
    EXPECT_EQ(options->host.height, 960);
    EXPECT_EQ(options->buildTarget, 0);
    EXPECT_FALSE(options->headless);
    EXPECT_FALSE(options->seed);
    EXPECT_FALSE(options->host.mute);
}

TEST(LaunchOptionsTest, ReadsEveryFlag) {
    // --headless and --script come together, since either one alone is refused; --mute and
    // --headless take no value, so the next word is read as a flag again.
    const auto options = parse({"--data-dir", "/tmp/d", "--size", "720x1280", "--lang", "zh-CN", "--target", "1",
                                "--seed", "42", "--mute", "--server", "http://localhost:8080", "--assets", "art",
                                "--headless", "--script", "run.txt"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->host.dataFolder, "/tmp/d");
    EXPECT_EQ(options->host.width, 720);
    EXPECT_EQ(options->host.height, 1280);
    EXPECT_EQ(options->host.language, "zh-CN");
    EXPECT_EQ(options->buildTarget, 1);
    EXPECT_EQ(options->seed, 42u);
    EXPECT_TRUE(options->host.mute);
    EXPECT_EQ(options->host.server, "http://localhost:8080");
    EXPECT_EQ(options->host.assetsFolder, "art");
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->scriptFile, "run.txt");
}

TEST(LaunchOptionsTest, TakesThePortraitWindowsThatRead) {
    // 360x640 is the smallest window taken, with both sides exactly at their limits.
    for (const char* size : {"360x640", "360x2000", "1080x1920"}) {
        std::string error;
        EXPECT_TRUE(parse({"--size", size}, &error)) << size << ": " << error;
    }
}

TEST(LaunchOptionsTest, RefusesWhatItCannotUseWithAReason) {
    // Each reason need only be a part of the message. 960x540 is also below the least height of
    // 640, so its row fixes that the shape is reported before the size. 359x640 and 360x639 each
    // miss one limit by 1. A flag is not taken as another flag's value, so --lang followed by
    // --data-dir has none.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--target", "3"}, "--target wants 0, 1 or 2"},
        {{"--target", "web"}, "--target wants 0, 1 or 2"},
        {{"--size", "540"}, "--size wants WIDTHxHEIGHT"},
        {{"--seed", "-1"}, "--seed wants a whole number"},
        {{"--size", "960x540"}, "--size 960x540 is wider than tall"},
        {{"--size", "1x1"}, "--size 1x1 is too small to read: at least 360x640"},
        {{"--size", "99x99"}, "--size 99x99 is too small to read"},
        {{"--size", "359x640"}, "too small to read"},
        {{"--size", "360x639"}, "too small to read"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--lang", "--data-dir", "/tmp/d"}, "--lang needs a value"},
        {{"--size", "--mute"}, "--size needs a value"},
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"play"}, "unknown option \"play\""},
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--script", "run.txt"}, "--script needs --headless"},
        {{"--server", "localhost:8080"}, "--server wants http://host[:port]"},
        {{"--server", "http://example.org/gift"}, "--server wants http://host[:port]"},
    };
    for (const auto& [arguments, reason] : cases) {
        std::string error;
        EXPECT_FALSE(parse(arguments, &error)) << reason;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace game::test
