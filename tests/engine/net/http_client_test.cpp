/*
 * Drives the HTTP client against small servers running on threads of their own in the same
 * process. Get only starts a request; its callback runs later, inside a Pump call on the test's
 * thread. Most tests therefore let the callback fill an optional and pump until it holds a value.
 * Server handlers run on the server's thread, so what they capture must stay valid and unchanged
 * while the server lives.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "test_http_server.h"

namespace engine {
namespace {

using test::TestHttpServer;

class HttpClientTest : public ::testing::Test {
protected:
    // The test server is on this machine; a proxy from the environment must not be asked.
    void SetUp() override { ::setenv("no_proxy", "127.0.0.1", 1); }

    // Pumps, as the frame loop would, until the reply has arrived. The deadline only keeps
    // a broken client from hanging the run.
    static HttpResponse PumpUntilReply(HttpClient& client, const std::optional<HttpResponse>& reply) {
        // The reply is the caller's own optional, filled by the callback during Pump, which is why
        // the loop sees it change through a const reference. A steady clock keeps the deadline
        // independent of changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!reply && std::chrono::steady_clock::now() < deadline) {
            client.Pump();
            std::this_thread::yield();
        }
        // A fatal assertion cannot be used in a function that returns a value. After a missing
        // reply the caller gets a default response, so its own checks fail instead of an empty
        // optional being read.
        EXPECT_TRUE(reply.has_value()) << "no reply";
        return reply.value_or(HttpResponse{});
    }

    // Starts one request and pumps it through to its reply. Other requests of the same client move
    // on during those pumps.
    static HttpResponse Fetch(HttpClient& client, const std::string& url, double timeoutSeconds = 10) {
        std::optional<HttpResponse> reply;
        client.Get(url, timeoutSeconds, [&](const HttpResponse& response) { reply = response; });
        return PumpUntilReply(client, reply);
    }
};

struct AnswerCase {
    int status;
    std::string body;
    HttpOutcome outcome;
};

// An empty body with status 200 is still a success, and an error status still hands over its body.
TEST_F(HttpClientTest, ServerAnswersAreDeliveredWithStatusAndBody) {
    const AnswerCase cases[] = {
        {200, "<html>KVR_1.0.07</html>", HttpOutcome::Ok},
        {200, "", HttpOutcome::Ok},
        {404, "not here", HttpOutcome::HttpError},
        {500, "broken", HttpOutcome::HttpError},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.status);
        TestHttpServer server([&](const std::string&) { return TestHttpServer::Response(c.status, c.body); });
        // Port 0 means that the server did not start, so there is nothing to ask.
        ASSERT_NE(server.Port(), 0);
        HttpClient client;
        const HttpResponse response = Fetch(client, server.Url("/store/page?id=1"));
        EXPECT_EQ(response.outcome, c.outcome) << response.error;
        EXPECT_EQ(response.statusCode, c.status);
        EXPECT_EQ(response.body, c.body);
        // The error text is empty exactly when the outcome is Ok.
        EXPECT_EQ(response.error.empty(), c.outcome == HttpOutcome::Ok) << response.error;
        ASSERT_EQ(server.Requests().size(), 1u);
        // Path and query reach the server unchanged, and a single request is sent for each Get.
        EXPECT_TRUE(server.Requests()[0].starts_with("GET /store/page?id=1 HTTP/1.1\r\n")) << server.Requests()[0];
        EXPECT_EQ(client.PendingCount(), 0u);
    }
}

TEST_F(HttpClientTest, ClosedPortIsAConnectionFailure) {
    HttpClient client;
    const HttpResponse response =
        Fetch(client, "http://127.0.0.1:" + std::to_string(TestHttpServer::ClosedPort()) + "/");
    EXPECT_EQ(response.outcome, HttpOutcome::ConnectionFailed) << response.error;
    // No answer came, so there is no status to report.
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, SilentServerTimesOut) {
    TestHttpServer server([](const std::string&) { return std::nullopt; });
    HttpClient client;
    // One second is far below the helper's 30 second deadline, so it is the client's own timeout
    // that ends the wait.
    const HttpResponse response = Fetch(client, server.Url("/"), 1.0);
    EXPECT_EQ(response.outcome, HttpOutcome::Timeout) << response.error;
    EXPECT_FALSE(response.error.empty());
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpClientTest, GetReturnsAtOnceAndOtherRequestsFinishMeanwhile) {
    TestHttpServer silent([](const std::string&) { return std::nullopt; });
    TestHttpServer answering([](const std::string&) { return TestHttpServer::Response(200, "quick"); });
    HttpClient client;
    std::optional<HttpResponse> slowReply;
    // Its 60 second limit is longer than the helper can pump, so the slow request cannot end by
    // timing out during the test.
    client.Get(silent.Url("/"), 60, [&](const HttpResponse& r) { slowReply = r; });
    EXPECT_FALSE(slowReply.has_value());
    EXPECT_EQ(client.PendingCount(), 1u);

    EXPECT_EQ(Fetch(client, answering.Url("/")).body, "quick");
    EXPECT_FALSE(slowReply.has_value());
    // The one still pending is the slow request; the quick one has left the count.
    EXPECT_EQ(client.PendingCount(), 1u);
    // Destroying the client with the slow request unfinished drops it without a callback.
}

// Covers other schemes, text that is no URL, and time limits of zero and below.
TEST_F(HttpClientTest, RequestsThatCannotStartFailOnTheNextPumpNotInsideGet) {
    const std::pair<std::string, double> requests[] = {
        {"file:///etc/hostname", 5}, {"ftp://127.0.0.1/", 5}, {"not a url", 5}, {"http://127.0.0.1/", 0},
        {"http://127.0.0.1/", -1},
    };
    for (const auto& [url, timeout] : requests) {
        SCOPED_TRACE(url + " " + std::to_string(timeout));
        HttpClient client;
        std::optional<HttpResponse> reply;
        client.Get(url, timeout, [&](const HttpResponse& r) { reply = r; });
        // A callback run from inside Get would reach the caller before Get had returned, so even
        // an immediate failure waits for a pump.
        EXPECT_FALSE(reply.has_value());
        const HttpResponse response = PumpUntilReply(client, reply);
        EXPECT_EQ(response.outcome, HttpOutcome::Failed) << response.error;
        EXPECT_FALSE(response.error.empty());
        EXPECT_TRUE(response.body.empty());
    }
}

// The body is 5000 bytes: a cap of 4096 refuses it and delivers none of it, while a cap of exactly
// 5000 accepts it, so the limit is inclusive. Without a Content-Length the size shows only as the
// data arrives, so both ways are tried.
TEST_F(HttpClientTest, BodiesOverTheCapAreRefused) {
    for (const bool withLength : {true, false}) {
        SCOPED_TRACE(withLength ? "Content-Length" : "read until close");
        TestHttpServer server(
            [&](const std::string&) { return TestHttpServer::Response(200, std::string(5000, 'x'), withLength); });
        HttpClient capped(4096);
        const HttpResponse refused = Fetch(capped, server.Url("/"));
        EXPECT_EQ(refused.outcome, HttpOutcome::BodyTooLarge) << refused.error;
        EXPECT_TRUE(refused.body.empty());

        HttpClient roomy(5000);
        EXPECT_EQ(Fetch(roomy, server.Url("/")).body.size(), 5000u);
    }
}

TEST_F(HttpClientTest, CallbacksMayStartTheNextRequest) {
    TestHttpServer server([](const std::string& head) {
        return TestHttpServer::Response(200, head.starts_with("GET /first") ? "one" : "two");
    });
    HttpClient client;
    std::vector<std::string> bodies;
    std::optional<HttpResponse> second;
    // The second Get is made while Pump is still delivering the first reply, so the client must
    // cope with a new request at that moment.
    client.Get(server.Url("/first"), 10, [&](const HttpResponse& first) {
        bodies.push_back(first.body);
        client.Get(server.Url("/second"), 10, [&](const HttpResponse& r) { second = r; });
    });
    // Waits for the second reply only. The first callback runs during the same pumps and has
    // stored "one" before "two" is added here.
    bodies.push_back(PumpUntilReply(client, second).body);
    EXPECT_EQ(bodies, (std::vector<std::string>{"one", "two"}));
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// In lockstep the pump that delivers a reply is fixed by the request, however quick or slow the
// server is; a failure carries the same text every time.
TEST_F(HttpClientTest, LockstepDeliversAtTheChosenPumpWhateverTheServerTiming) {
    // With 20 ms of sleep before each pump, the third pump comes after about 60 ms. A server that
    // takes 300 ms has not answered by then, so that pump has to wait for it; the instant one has
    // to be held back until then.
    for (int delayMs : {0, 300}) {
        SCOPED_TRACE(delayMs);
        TestHttpServer server([delayMs](const std::string&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            return TestHttpServer::Response(200, "page");
        });
        HttpClient client;
        client.SetLockstep(3);
        std::optional<HttpResponse> reply;
        int deliveredAt = 0;
        client.Get(server.Url("/"), 10, [&](const HttpResponse& r) { reply = r; });
        for (int pump = 1; pump <= 5; ++pump) {
            // Give a quick server every chance to answer early.
            if (!reply) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            client.Pump();
            // Keeps the first pump at which a reply is seen, since the loop goes on to five.
            if (reply && deliveredAt == 0) deliveredAt = pump;
        }
        EXPECT_EQ(deliveredAt, 3);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->body, "page");
    }

    // With a lockstep of 1 the single pump after each Get must deliver the failure. The two texts
    // have to match, so they may not contain an elapsed time, which would differ from run to run.
    HttpClient client;
    client.SetLockstep(1);
    std::vector<std::string> errors;
    for (int i = 0; i < 2; ++i) {
        client.Get("http://127.0.0.1:" + std::to_string(TestHttpServer::ClosedPort()) + "/", 10,
                   [&](const HttpResponse& r) { errors.push_back(r.error); });
        client.Pump();
    }
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], errors[1]);
    EXPECT_EQ(errors[0].find(" ms"), std::string::npos) << errors[0];
}

} // namespace
} // namespace engine
