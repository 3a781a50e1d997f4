#pragma once
// Replies of simulated remote calls, each delivered once its delay in real seconds has
// passed on the frame loop's clock, so a slow service is reproduced without sleeping.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class ReplyQueue {
public:
    using Reply = std::function<void()>;

    // Delivered by the first Update that reaches delaySeconds from now, never before.
    void Post(double delaySeconds, Reply reply);
    // Advances the clock and runs the due replies in arrival order. Replies posted while
    // they run wait for the next Update.
    void Update(double realSeconds);

private:
    struct Pending {
        double due;
        std::uint64_t sequence;
        Reply reply;
    };

    double _now = 0;
    std::uint64_t _nextSequence = 0;
    std::vector<Pending> _pending;
};

} // namespace engine
