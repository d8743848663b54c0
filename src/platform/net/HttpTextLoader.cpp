#include "platform/net/HttpTextLoader.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>

namespace platform {

namespace {

struct Body {
    std::string text;
    bool tooLong = false;
};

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
    // Every request ends within its time-out, so this wait is bounded.
    for (auto& worker : workers_) worker.thread.join();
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
    std::thread thread([this, url, timeout = timeoutSeconds_, finished, done = std::move(done)]() mutable {
        HttpReply reply = fetch(url, timeout);
        std::lock_guard lock(mutex_);
        finished_.push_back({std::move(reply), std::move(done)});
        finished->store(true);
    });
    workers_.push_back({std::move(thread), std::move(finished)});
}

HttpReply HttpTextLoader::fetch(const std::string& url, double timeoutSeconds) {
    HttpReply reply;
    CURL* curl = curl_easy_init();
    if (!curl) {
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
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    curl_easy_cleanup(curl);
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
