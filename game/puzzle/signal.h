#pragma once
// A class-wide or per-object event of the puzzle: subscribers by id, raised in order of
// subscription. Raising with no subscriber does nothing.
#include <functional>
#include <utility>
#include <vector>

namespace game::Zentile {

template <typename... Args>
class Signal {
public:
    using Id = int;
    Id Subscribe(std::function<void(Args...)> handler) {
        _handlers.emplace_back(++_lastId, std::move(handler));
        return _lastId;
    }
    void Unsubscribe(Id id) {
        std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
    }
    bool HasSubscribers() const { return !_handlers.empty(); }
    void Raise(Args... args) const {
        // A copy, so a handler may unsubscribe while the event runs.
        const auto handlers = _handlers;
        for (const auto& entry : handlers) entry.second(args...);
    }

private:
    std::vector<std::pair<Id, std::function<void(Args...)>>> _handlers;
    Id _lastId = 0;
};

} // namespace game::Zentile
