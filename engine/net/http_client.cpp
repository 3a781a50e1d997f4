/*
 * Runs GET requests on one curl multi handle owned by Impl. Get builds a Transfer, and Start hands
 * it to curl and to `running`; Pump lets curl work, and CollectFinished turns each ended transfer
 * into a response in `finished`. Pump then moves the ready entries to a local list and calls their
 * callbacks. Requests that cannot start go straight to `finished`, so they take the same path. In
 * lockstep, `pumps` and `duePump` decide when a reply is handed over.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Longer timeouts are clamped to this; they only guard against an endless transfer.
constexpr double kMaxTimeoutSeconds = 24 * 60 * 60;

// Curl keeps raw pointers to this object, for the body and for errorText, so it must stay at one
// address while its handle is in use; hence no copies and a unique_ptr owner.
struct Transfer {
    CURL* easy = nullptr;
    HttpClient::Callback done;
    long long duePump = 0; // lockstep: the Pump that delivers the reply
    std::size_t maxBodyBytes = 0;
    std::string body;
    bool bodyTooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }
};

// Curl calls this for each piece it receives. Pieces arrive already decompressed, so the limit
// counts unpacked bytes; a body of exactly maxBodyBytes passes.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* userData) {
    auto* transfer = static_cast<Transfer*>(userData);
    const std::size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
        transfer->bodyTooLarge = true;
        return 0;  // aborts the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

HttpOutcome Classify(CURLcode result) {
    switch (result) {
    case CURLE_OPERATION_TIMEDOUT: return HttpOutcome::Timeout;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE: return HttpOutcome::ConnectionFailed;
    default: return HttpOutcome::Failed;
    }
}

HttpResponse Failure(HttpOutcome outcome, std::string error) {
    HttpResponse response;
    response.outcome = outcome;
    response.error = std::move(error);
    return response;
}

// `exactText`: curl's own message, which may hold timings; otherwise the fixed text of the code.
HttpResponse Describe(Transfer& transfer, CURLcode result, bool exactText) {
    long statusCode = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &statusCode);
    HttpResponse response;
    // Checked first, because the abort in AppendBody comes back from curl as a write error, which
    // Classify would report as Failed. CURLE_FILESIZE_EXCEEDED covers a reply whose announced
    // length is already over the limit.
    if (transfer.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response = Failure(HttpOutcome::BodyTooLarge,
                           "response body larger than " + std::to_string(transfer.maxBodyBytes) + " bytes");
    } else if (result != CURLE_OK) {
        response = Failure(Classify(result),
                           exactText && transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result));
    } else if (statusCode >= 400) {
        response = Failure(HttpOutcome::HttpError, "HTTP status " + std::to_string(statusCode));
        response.body = std::move(transfer.body);
    } else {
        response.outcome = HttpOutcome::Ok;
        response.body = std::move(transfer.body);
    }
    // Set last, as assigning the result of Failure would wipe it; a status that arrived is thus
    // reported with errors too.
    response.statusCode = statusCode;
    return response;
}

} // namespace

const char* ToString(HttpOutcome outcome) {
    switch (outcome) {
    case HttpOutcome::Ok: return "Ok";
    case HttpOutcome::Timeout: return "Timeout";
    case HttpOutcome::ConnectionFailed: return "ConnectionFailed";
    case HttpOutcome::HttpError: return "HttpError";
    case HttpOutcome::BodyTooLarge: return "BodyTooLarge";
    case HttpOutcome::Failed: return "Failed";
    }
    return "?";
}

struct HttpClient::Impl {
    std::size_t maxBodyBytes;
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    struct Finished {
        Callback done;
        HttpResponse response;
        long long duePump;
    };
    // Finished, or failed before they could start; delivered by the next Pump (lockstep: by
    // their due Pump).
    std::vector<Finished> finished;
    int lockstepPumps = 0;
    long long pumps = 0;

    explicit Impl(std::size_t maxBody) : maxBodyBytes(maxBody) {
        // The static runs the global setup once per process, for the first client. If it failed,
        // `multi` stays null and Start refuses each request.
        static const CURLcode globalInit = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (globalInit == CURLE_OK) multi = curl_multi_init();
    }
    ~Impl() {
        // Handles must leave `multi` before the Transfer destructors clean them up, and `multi`
        // itself goes last.
        for (auto& [easy, transfer] : running) curl_multi_remove_handle(multi, easy);
        running.clear();
        if (multi) curl_multi_cleanup(multi);
    }

    // Takes the transfer and gives nothing on success; leaves it and gives the reason otherwise.
    std::optional<std::string> Start(std::unique_ptr<Transfer>& transfer, std::string_view url, double timeoutSeconds) {
        if (!multi) return "the HTTP library failed to start";
        // Written this way round so that NaN is refused too.
        if (!(timeoutSeconds > 0)) return "the timeout must be positive";
        transfer->easy = curl_easy_init();
        if (!transfer->easy) return "cannot create a transfer";
        // At least 1 ms, since curl reads 0 as no timeout: 0.0002 s rounds to 0 and becomes 1,
        // while 2.5 s gives 2500.
        const long timeoutMs = std::max(1L, std::lround(std::min(timeoutSeconds, kMaxTimeoutSeconds) * 1000));
        // A string_view need not end in a null character, which curl needs; curl copies the text,
        // so this local may go.
        const std::string address(url);
        CURLcode rc = CURLE_OK;
        // After the first failure the later options are skipped, so `rc` keeps its cause.
        // curl_easy_setopt is variadic and converts nothing, hence the 1L values and explicit
        // casts.
        auto set = [&](CURLoption option, auto value) {
            if (rc == CURLE_OK) rc = curl_easy_setopt(transfer->easy, option, value);
        };
        set(CURLOPT_URL, address.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, 5L);
        set(CURLOPT_TIMEOUT_MS, timeoutMs);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->maxBodyBytes));
        set(CURLOPT_WRITEFUNCTION, &AppendBody);
        set(CURLOPT_WRITEDATA, static_cast<void*>(transfer.get()));
        set(CURLOPT_ERRORBUFFER, transfer->errorText);
        if (rc != CURLE_OK) return curl_easy_strerror(rc);
        if (CURLMcode added = curl_multi_add_handle(multi, transfer->easy); added != CURLM_OK)
            return curl_multi_strerror(added);
        CURL* easy = transfer->easy;
        // From here `running` owns the transfer; every earlier return leaves it with Get, which
        // still needs its callback.
        running.emplace(easy, std::move(transfer));
        return std::nullopt;
    }

    void CollectFinished() {
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            // The message dies with the handle's removal; take what is needed first.
            CURL* easy = message->easy_handle;
            const CURLcode result = message->data.result;
            const auto it = running.find(easy);
            curl_multi_remove_handle(multi, easy);
            if (it == running.end()) continue;
            // Describe reads the status from the handle, which lives until the erase below.
            HttpResponse response = Describe(*it->second, result, lockstepPumps == 0);
            finished.push_back({std::move(it->second->done), std::move(response), it->second->duePump});
            running.erase(it);
        }
    }

    // Lockstep: waits for every transfer due by now; each one ends by its own timeout at the latest.
    void FinishDue() {
        const auto due = [this] {
            return std::any_of(running.begin(), running.end(), [this](const auto& r) { return r.second->duePump <= pumps; });
        };
        // Replies not yet due that end during the wait go to `finished` too and stay there until
        // their Pump.
        while (due()) {
            curl_multi_wait(multi, nullptr, 0, 50, nullptr);
            CollectFinished();
        }
    }
};

HttpClient::HttpClient(std::size_t maxBodyBytes) : _impl(std::make_unique<Impl>(maxBodyBytes)) {}

HttpClient::~HttpClient() = default;

void HttpClient::Get(std::string_view url, double timeoutSeconds, Callback done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->done = std::move(done);
    transfer->maxBodyBytes = _impl->maxBodyBytes;
    // With 10 pumps done and lockstep 3, the reply is due at Pump 13. Without lockstep the value
    // is 11, and it matters only if lockstep is switched on before delivery.
    transfer->duePump = _impl->pumps + std::max(1, _impl->lockstepPumps);
    const long long due = transfer->duePump;
    if (std::optional<std::string> failed = _impl->Start(transfer, url, timeoutSeconds)) {
        _impl->finished.push_back({std::move(transfer->done), Failure(HttpOutcome::Failed, *failed), due});
    }
}

void HttpClient::SetLockstep(int pumps) { _impl->lockstepPumps = std::max(0, pumps); }

void HttpClient::Pump() {
    ++_impl->pumps;
    // A filled `running` also means that `multi` exists, which CollectFinished relies on.
    if (!_impl->running.empty()) _impl->CollectFinished();
    if (_impl->lockstepPumps > 0) _impl->FinishDue();
    // Callbacks may start new requests; those wait for the next Pump.
    std::vector<Impl::Finished> ready;
    std::erase_if(_impl->finished, [&](Impl::Finished& f) {
        if (_impl->lockstepPumps > 0 && f.duePump > _impl->pumps) return false;
        ready.push_back(std::move(f));
        return true;
    });
    // Walks the local list, so a callback that calls Get or even Pump does not disturb this loop.
    for (Impl::Finished& f : ready) {
        if (f.done) f.done(f.response);
    }
}

std::size_t HttpClient::PendingCount() const { return _impl->running.size() + _impl->finished.size(); }

} // namespace engine
