#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// What a request brought back. `ok` only for a whole reply with a 2xx status.
struct HttpReply {
    bool ok = false;
    long status = 0;    // 0 when no reply arrived
    std::string text;   // the body, at most kMaxReplyBytes
    std::string error;  // why it failed, for the error log
};

// Short text replies from the game's server, fetched in the background (libcurl) and
// handed to the game on its own thread: a reply's call runs inside `poll`, which the
// frame loop calls once a frame. The server address is a setting with no default:
// without one every request fails at the next poll, and nothing leaves the machine.
class HttpTextLoader {
public:
    static constexpr std::size_t kMaxReplyBytes = 4096;
    static constexpr double kDefaultTimeoutSeconds = 5;

    using Done = std::function<void(const HttpReply&)>;

    // `server` is "http://host[:port]" or "https://...", without a trailing path;
    // anything else counts as no server.
    explicit HttpTextLoader(std::string server = "", double timeoutSeconds = kDefaultTimeoutSeconds);
    // Cancels the requests still waiting for their reply: a game that quits does not
    // wait out a hanging server. Their calls are never made.
    ~HttpTextLoader();
    HttpTextLoader(const HttpTextLoader&) = delete;
    HttpTextLoader& operator=(const HttpTextLoader&) = delete;

    bool hasServer() const { return !server_.empty(); }
    // Every request has its answer, or its error, within this time.
    double timeoutSeconds() const { return timeoutSeconds_; }
    // GET of `path` (which starts with "/" and carries its query, already encoded).
    void get(const std::string& path, Done done);
    // Runs the calls of the replies that have arrived, in the order they arrived.
    void poll();

    // `text` with every byte outside the unreserved set written as %XX.
    static std::string urlEncode(const std::string& text);
    static bool isServerAddress(const std::string& server);

private:
    struct Finished {
        HttpReply reply;
        Done done;
    };
    // One request's transfer, which the loader can wake and cancel from its own thread.
    struct Transfer {
        std::mutex mutex;
        void* multi = nullptr;  // the libcurl multi handle while the transfer runs
        std::atomic<bool> cancelled{false};
        void cancel();
    };
    static HttpReply fetch(const std::string& url, double timeoutSeconds, Transfer& transfer);

    std::string server_;
    double timeoutSeconds_;
    std::mutex mutex_;
    std::vector<Finished> finished_;
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
        std::shared_ptr<Transfer> transfer;
    };
    std::vector<Worker> workers_;
};

}  // namespace platform
