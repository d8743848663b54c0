/*
 * Fetches small text replies over HTTP, with one thread and one libcurl transfer a request. get
 * starts a worker, which runs fetch and queues the reply with its callback in finished_ under
 * mutex_; poll empties that queue, makes the calls and joins finished workers. workers_ has no
 * lock, so get, poll and destruction belong on one thread.
 */
#include "platform/net/HttpTextLoader.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>

namespace platform {

namespace {

// The longest a transfer sleeps between looks at its sockets and time-out.
constexpr int kPollMilliseconds = 1000;

struct Body {
    std::string text;
    bool tooLong = false;
};

// libcurl may call this many times for one body, and a return below the bytes offered makes it
// give up with a write error. With the limit at 4096 and 4000 bytes held, 96 more still fit and 97
// end the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const std::size_t bytes = size * count;
    if (body->text.size() + bytes > HttpTextLoader::kMaxReplyBytes) {
        body->tooLong = true;
        return 0;  // ends the transfer
    }
    body->text.append(data, bytes);
    return bytes;
}

// Runs the one transfer of `multi` to its end, or until `cancelled`, which a wake-up
// of the multi handle makes it see at once.
CURLcode perform(CURLM* multi, const std::atomic<bool>& cancelled) {
    int running = 1;
    while (!cancelled) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) return CURLE_FAILED_INIT;
        if (running == 0) break;
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    if (cancelled) return CURLE_ABORTED_BY_CALLBACK;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE) return message->data.result;
    }
    return CURLE_FAILED_INIT;
}

void initCurlOnce() {
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

}  // namespace

HttpTextLoader::HttpTextLoader(std::string server, double timeoutSeconds)
    : server_(isServerAddress(server) ? std::move(server) : std::string()), timeoutSeconds_(timeoutSeconds) {
    if (hasServer()) initCurlOnce();
}

HttpTextLoader::~HttpTextLoader() {
    // All are cancelled before the first join, so the waits overlap rather than add up. The joins
    // must come before the members go, as running workers still use finished_ and mutex_.
    for (auto& worker : workers_) worker.transfer->cancel();
    for (auto& worker : workers_) worker.thread.join();
}

// The flag goes up before the wake-up, so perform finds it set when its sleep breaks off. While
// multi is still null no wake-up is needed, because perform tests the flag before its first step.
void HttpTextLoader::Transfer::cancel() {
    cancelled = true;
    std::lock_guard lock(mutex);
    if (multi) curl_multi_wakeup(static_cast<CURLM*>(multi));
}

bool HttpTextLoader::isServerAddress(const std::string& server) {
    const bool scheme = server.rfind("http://", 0) == 0 || server.rfind("https://", 0) == 0;
    if (!scheme) return false;
    const std::string authority = server.substr(server.find("://") + 3);
    if (authority.empty()) return false;
    for (unsigned char c : authority) {
        if (c <= ' ' || c >= 0x7f || c == '/' || c == '?' || c == '#' || c == '@') return false;
    }
    return true;
}

std::string HttpTextLoader::urlEncode(const std::string& text) {
    std::string out;
    // As unsigned char, bytes above 0x7F do not turn negative, which isalnum does not allow. A
    // space becomes %20, and the UTF-8 bytes C3 A9 become %C3%A9.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

void HttpTextLoader::get(const std::string& path, Done done) {
    if (!hasServer()) {
        std::lock_guard lock(mutex_);
        finished_.push_back({HttpReply{false, 0, "", "no server is set"}, std::move(done)});
        return;
    }
    const std::string url = server_ + path;
    auto finished = std::make_shared<std::atomic<bool>>(false);
    auto transfer = std::make_shared<Transfer>();
    std::thread thread([this, url, timeout = timeoutSeconds_, finished, transfer, done = std::move(done)]() mutable {
        HttpReply reply = fetch(url, timeout, *transfer);
        std::lock_guard lock(mutex_);
        finished_.push_back({std::move(reply), std::move(done)});
        // Set last, so that a worker seen as finished by poll has already queued its reply.
        finished->store(true);
    });
    workers_.push_back({std::move(thread), std::move(finished), std::move(transfer)});
}

HttpReply HttpTextLoader::fetch(const std::string& url, double timeoutSeconds, Transfer& transfer) {
    HttpReply reply;
    CURL* curl = curl_easy_init();
    CURLM* multi = curl ? curl_multi_init() : nullptr;
    if (!multi) {
        if (curl) curl_easy_cleanup(curl);
        reply.error = "the HTTP client could not start";
        return reply;
    }
    Body body;
    const long timeoutMs = static_cast<long>(timeoutSeconds * 1000);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_multi_add_handle(multi, curl);
    {
        // cancel may use the handle from here until it is withdrawn below under the same lock,
        // which must happen before curl_multi_cleanup frees it.
        std::lock_guard lock(transfer.mutex);
        transfer.multi = multi;
    }
    const CURLcode code = perform(multi, transfer.cancelled);
    {
        std::lock_guard lock(transfer.mutex);
        transfer.multi = nullptr;
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    curl_easy_cleanup(curl);
    // Comes first because the cut-off transfer also ends with an error code, whose general text
    // would hide the real reason.
    if (body.tooLong) {
        reply.error = "the reply is longer than " + std::to_string(kMaxReplyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        reply.error = curl_easy_strerror(code);
    } else if (reply.status < 200 || reply.status > 299) {
        reply.error = "the server answered with status " + std::to_string(reply.status);
    } else {
        reply.ok = true;
        reply.text = std::move(body.text);
    }
    return reply;
}

void HttpTextLoader::poll() {
    std::vector<Finished> ready;
    {
        // The swap lets the lock go before the calls, so a callback may itself call get, which
        // locks mutex_ when there is no server.
        std::lock_guard lock(mutex_);
        ready.swap(finished_);
    }
    for (auto& item : ready) {
        if (item.done) item.done(item.reply);
    }
    std::erase_if(workers_, [](Worker& worker) {
        if (!worker.finished->load()) return false;
        worker.thread.join();
        return true;
    });
}

}  // namespace platform
