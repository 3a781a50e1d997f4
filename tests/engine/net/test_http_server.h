/*
 * The constructor opens the listening socket and starts a thread that accepts a connection,
 * answers it, closes it and accepts the next. Each request head is recorded under a mutex and
 * given to the handler, whose string is sent as it is. The handler runs on that thread, so state
 * it shares with the test needs its own protection. The destructor wakes the thread from whatever
 * socket call it is blocked in and joins it before the listening socket is closed.
 */
#pragma once
// A one-connection-at-a-time HTTP server on 127.0.0.1 and an ephemeral port, on its own
// thread, for tests of the HTTP client.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine::test {

class TestHttpServer {
public:
    // Gets the request head and returns the raw response, or nothing to hold the connection
    // open without answering until the client gives up.
    using Handler = std::function<std::optional<std::string>(const std::string& requestHead)>;

    // Each early return leaves the port at 0 and the thread unstarted, which is why the destructor
    // asks whether it can be joined.
    explicit TestHttpServer(Handler handler) : _handler(std::move(handler)) {
        _listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Port 0 lets the system choose a free port; getsockname then tells which one it was.
        sockaddr_in address = LoopbackAddress(0);
        if (_listenFd < 0 || ::bind(_listenFd, AsSockaddr(&address), sizeof address) != 0) return;
        if (::listen(_listenFd, 8) != 0) return;
        socklen_t length = sizeof address;
        ::getsockname(_listenFd, AsSockaddr(&address), &length);
        _port = ntohs(address.sin_port);
        // Started last, when everything Serve uses is in place.
        _thread = std::thread([this] { Serve(); });
    }

    ~TestHttpServer() {
        // The flag is set before the shutdowns, so the woken thread finds it set and leaves its
        // loop. With no client connected the descriptor is -1 and that shutdown simply fails.
        _stopping = true;
        ::shutdown(_listenFd, SHUT_RDWR);
        ::shutdown(_clientFd.load(), SHUT_RDWR);
        if (_thread.joinable()) _thread.join();
        ::close(_listenFd);
    }

    // 0 when the server could not start.
    int Port() const { return _port; }
    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
    }
    std::vector<std::string> Requests() const {
        // Returns a copy, because the server thread may add a request at any moment.
        std::lock_guard lock(_mutex);
        return _requests;
    }

    static std::string Response(int status, std::string_view body, bool withLength = true) {
        std::string response = "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\n";
        // Without this header the body ends where the connection does, when Serve closes it.
        if (withLength) response += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        return response + "\r\n" + std::string(body);
    }

    // A port on which nothing listens (taken and released again).
    static int ClosedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = LoopbackAddress(0);
        ::bind(fd, AsSockaddr(&address), sizeof address);
        // The number has to be read before the close, while the socket still holds the port.
        socklen_t length = sizeof address;
        ::getsockname(fd, AsSockaddr(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

private:
    static sockaddr_in LoopbackAddress(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    static sockaddr* AsSockaddr(sockaddr_in* address) { return reinterpret_cast<sockaddr*>(address); }

    void Serve() {
        while (!_stopping) {
            const int fd = ::accept4(_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            // This is also how the thread ends when the destructor shuts the listening socket
            // down.
            if (fd < 0) return;
            // Published before the flag is checked: either the destructor sees this descriptor and
            // shuts it down, or the check sees the flag and skips Answer. The other order could
            // leave the join waiting on a silent client.
            _clientFd = fd;
            if (!_stopping) Answer(fd);
            // Withdrawn before the close, since the number can then be given to another
            // descriptor.
            _clientFd = -1;
            ::close(fd);
        }
    }

    void Answer(int fd) {
        std::string head;
        char buffer[4096];
        // The head may arrive in several pieces, so reading goes on until the blank line that ends
        // it.
        while (head.find("\r\n\r\n") == std::string::npos) {
            const ssize_t received = ::recv(fd, buffer, sizeof buffer, 0);
            if (received <= 0) return;
            head.append(buffer, static_cast<std::size_t>(received));
        }
        {
            // Recorded before the handler runs, so a client that has its answer also finds its
            // request listed. The lock is dropped first, as a handler may sleep.
            std::lock_guard lock(_mutex);
            _requests.push_back(head);
        }
        if (std::optional<std::string> response = _handler(head)) {
            std::string_view rest = *response;
            while (!rest.empty()) {
                // A send may take only part of the data, so the rest is tried again. MSG_NOSIGNAL
                // turns a client that has gone away into an error instead of a signal that ends
                // the process.
                const ssize_t sent = ::send(fd, rest.data(), rest.size(), MSG_NOSIGNAL);
                if (sent <= 0) return;
                rest.remove_prefix(static_cast<std::size_t>(sent));
            }
            return;
        }
        // Hold: wait until the client closes the connection or the server stops.
        while (::recv(fd, buffer, sizeof buffer, 0) > 0) {
        }
    }

    Handler _handler;
    int _listenFd = -1;
    int _port = 0;
    std::atomic<int> _clientFd{-1};
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::thread _thread;
};

} // namespace engine::test
