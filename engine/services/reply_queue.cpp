/*
 * Holds callbacks against a clock that moves only in Update, which runs those now due by due time,
 * then by posting order.
 */
#include "engine/services/reply_queue.h"

#include <algorithm>
#include <iterator>

namespace engine {

void ReplyQueue::Post(double delaySeconds, Reply reply) {
    _pending.push_back({_now + std::max(delaySeconds, 0.0), _nextSequence++, std::move(reply)});
}

void ReplyQueue::Update(double realSeconds) {
    _now += std::max(realSeconds, 0.0);
    auto firstNotDue = std::stable_partition(_pending.begin(), _pending.end(),
                                        [this](const Pending& p) { return p.due <= _now; });
    // Moved out before any runs, because a reply may call Post and reallocate _pending during the
    // loop.
    std::vector<Pending> due(std::make_move_iterator(_pending.begin()), std::make_move_iterator(firstNotDue));
    _pending.erase(_pending.begin(), firstNotDue);
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (Pending& p : due) p.reply();
}

} // namespace engine
