/*
 * Runs the text loader against a server on the same machine and checks that success, error status,
 * oversized body and time-out each come back as one reply. Requests start with get() and their
 * callbacks run from poll(), so waitFor() polls in a loop to turn the pair into a blocking call.
 * The remaining tests cover destroying a loader with a request open, a loader without a server,
 * and the address and encoding helpers.
 */
#include "platform/net/HttpTextLoader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "support/LoopbackHttpServer.h"

namespace platform {
namespace {

// Polls as the frame loop would until the reply's call has run.
HttpReply waitFor(HttpTextLoader& loader, const std::string& path) {
    // Empty means that no reply has come yet, which a failed reply could not be told from
    // otherwise.
    std::optional<HttpReply> reply;
    loader.get(path, [&](const HttpReply& r) { reply = r; });
    // The limit turns a callback that never comes into a failed test instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!reply && std::chrono::steady_clock::now() < deadline) {
        loader.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(reply.has_value());
    return reply.value_or(HttpReply{});
}

TEST(HttpTextLoaderTest, HandsEachOutcomeToTheGameThread) {
    test::LoopbackHttpServer server([](const std::string& path) -> test::LoopbackHttpServer::Reply {
        if (path == "/ok") return {200, "G"};
        if (path == "/missing") return {404, "no"};
        // One byte over the limit is the smallest body that must be refused.
        if (path == "/long") return {200, std::string(HttpTextLoader::kMaxReplyBytes + 1, 'x')};
        // Every other path, "/slow" among them, is answered later than the loader's time-out of
        // 0.5 allows.
        return {200, "late", 3};
    });
    HttpTextLoader loader(server.address(), 0.5);
    struct Case {
        const char* path;
        bool ok;
        const char* text;
    };
    for (const Case c : {Case{"/ok", true, "G"}, Case{"/missing", false, ""}, Case{"/long", false, ""},
                         Case{"/slow", false, ""}}) {
        const HttpReply reply = waitFor(loader, c.path);
        EXPECT_EQ(reply.ok, c.ok) << c.path << ": " << reply.error;
        EXPECT_EQ(reply.text, c.text) << c.path;
        // The error text is set exactly when the reply is not ok.
        EXPECT_EQ(reply.error.empty(), c.ok) << c.path;
    }
}

// A game that quits while the server hangs ends at once, far inside the time-out.
TEST(HttpTextLoaderTest, AHangingRequestIsCancelledWhenTheLoaderGoes) {
    test::LoopbackHttpServer server([](const std::string&) -> test::LoopbackHttpServer::Reply {
        return {200, "G", 60};
    });
    auto loader = std::make_unique<HttpTextLoader>(server.address(), 30);
    bool called = false;
    loader->get("/hang", [&](const HttpReply&) { called = true; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits until the server has seen the path. Otherwise the loader could be destroyed before the
    // request went out, and nothing would be hanging.
    while (server.paths().empty() && std::chrono::steady_clock::now() < deadline) {
        loader->poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(server.paths().size(), 1u) << "the request reached the server and hangs there";
    const auto quit = std::chrono::steady_clock::now();
    loader.reset();
    // The 3 seconds leave room for a slow machine and still lie far below the time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - quit, std::chrono::seconds(3)) << "the 30 s time-out is not waited";
    EXPECT_FALSE(called) << "no call after the loader is gone";
}

TEST(HttpTextLoaderTest, NoServerFailsAtTheNextPollAndNeverBefore) {
    HttpTextLoader loader;
    bool called = false;
    loader.get("/ufd/gift/gift.asp?id=12345678", [&](const HttpReply& reply) {
        called = true;
        EXPECT_FALSE(reply.ok);
    });
    // Even a failure known at once is held back until poll(), so get() does not call back into a
    // caller that is still in the middle of its own work.
    EXPECT_FALSE(called);
    loader.poll();
    EXPECT_TRUE(called);
}

TEST(HttpTextLoaderTest, AcceptsOnlyABareServerAddress) {
    EXPECT_TRUE(HttpTextLoader::isServerAddress("http://127.0.0.1:8080"));
    EXPECT_TRUE(HttpTextLoader::isServerAddress("https://games.example"));
    // The rows break one rule each: scheme missing or not allowed, host empty, or a path, query,
    // user part or space after the scheme.
    for (const char* bad : {"", "127.0.0.1", "file:///etc/passwd", "http://", "http://a/b", "http://a?x",
                            "http://user@a", "http://a b", "ftp://a"}) {
        EXPECT_FALSE(HttpTextLoader::isServerAddress(bad)) << bad;
        // A bad address does not throw; it leaves a loader that has no server.
        EXPECT_FALSE(HttpTextLoader(bad).hasServer()) << bad;
    }
    // A space becomes %20 and not a plus sign, and the characters that would split a path or query
    // are escaped.
    EXPECT_EQ(HttpTextLoader::urlEncode("12 a/&?"), "12%20a%2F%26%3F");
}

}  // namespace
}  // namespace platform
