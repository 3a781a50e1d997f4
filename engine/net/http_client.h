#pragma once
// Web GET requests that never block the frame loop: Get only queues the transfer, and Pump,
// called once a frame, moves every transfer on without waiting and delivers the finished
// ones to their callbacks. Only http and https addresses are fetched.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class HttpOutcome {
    Ok,
    Timeout,
    ConnectionFailed,  // host not found, connection refused or dropped
    HttpError,         // the server answered with a status of 400 or more
    BodyTooLarge,
    Failed,            // anything else, such as an address that cannot be fetched
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Failed;
    long statusCode = 0;  // 0 when no HTTP status arrived
    std::string body;     // complete on Ok and HttpError, empty otherwise
    std::string error;    // empty on Ok

    bool IsOk() const { return outcome == HttpOutcome::Ok; }
};

const char* ToString(HttpOutcome outcome);

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr std::size_t kDefaultMaxBodyBytes = 4 * 1024 * 1024;

    explicit HttpClient(std::size_t maxBodyBytes = kDefaultMaxBodyBytes);
    // Abandons unfinished transfers without calling their callbacks.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Returns at once; the callback runs inside a later Pump, even when the request fails
    // straight away. The timeout covers the whole transfer and must be positive.
    void Get(std::string_view url, double timeoutSeconds, Callback done);
    void Pump();
    // Replays: from now on each reply is delivered by exactly the `pumps`-th Pump after its Get,
    // which waits there (at most until the request's timeout) for a transfer still running, and
    // failures carry the fixed text of their kind, so a run does not depend on network timing.
    // 0 (the default) delivers each reply at the first Pump after it arrived.
    void SetLockstep(int pumps);
    // Requests whose callbacks have not run yet.
    std::size_t PendingCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
