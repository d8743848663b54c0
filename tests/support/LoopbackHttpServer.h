/*
 * The constructor binds a listening socket and starts one thread, which accepts a client, reads
 * its request, asks the handler for a reply, sends it and closes the connection before accepting
 * the next. The handler therefore runs on that server thread, not on the test's, and a silent
 * reply keeps later clients waiting. The two threads share the stop flag, which is atomic, and the
 * list of requested paths, which is guarded by a mutex. Destruction raises the flag, wakes the
 * accept call and joins the thread.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace test {

// A real HTTP server on 127.0.0.1, on a free port, answering each GET with what the
// test's handler says. A reply with `silentSeconds` says nothing for that long, so a
// client's time-out can be seen.
class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        double silentSeconds = 0;
    };
    using Handler = std::function<Reply(const std::string& path)>;

    explicit LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) throw std::runtime_error("no socket");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one it
        // chose.
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ::close(listener_);
            throw std::runtime_error("the loopback server cannot listen");
        }
        port_ = ntohs(address.sin_port);
        // Started last, since the thread uses the listener and the other members at once.
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackHttpServer() {
        // Set before the shutdown so that a reply in its silent wait ends early; the shutdown then
        // makes a blocked accept fail, which ends serve and lets the join return.
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<std::string> paths() const {
        std::lock_guard lock(mutex_);
        return paths_;
    }

private:
    void serve() {
        while (!stopping_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            answer(client);
            ::close(client);
        }
    }
    void answer(int client) {
        char buffer[2048];
        const ssize_t got = ::recv(client, buffer, sizeof buffer - 1, 0);
        if (got <= 0) return;
        const std::string request(buffer, static_cast<std::size_t>(got));
        const auto start = request.find(' ') + 1;
        // The text between the first two spaces: in "GET /a?b=1 HTTP/1.1" start is 4 and the next
        // space is at 10, giving the six characters "/a?b=1".
        const std::string path = request.substr(start, request.find(' ', start) - start);
        {
            // Noted before the handler and the silence, so a test sees the path even if its client
            // gave up waiting.
            std::lock_guard lock(mutex_);
            paths_.push_back(path);
        }
        const Reply reply = handler_(path);
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(reply.silentSeconds);
        // Slept in short slices so that destruction need not wait out the whole silence.
        while (!stopping_ && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The client may have timed out and closed by now; MSG_NOSIGNAL makes the send fail then
        // instead of raising SIGPIPE.
        const std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Length: " +
                                 std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
        ::send(client, text.data(), text.size(), MSG_NOSIGNAL);
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> paths_;
    std::thread thread_;
};

}  // namespace test
