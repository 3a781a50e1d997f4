#pragma once
// A list of listeners a UI component raises (a button's click, a field's end of editing).
// Listeners may add or remove listeners while it is raised; removed ones are not called.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class UiEvent {
public:
    using ListenerId = std::uint64_t;
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener listener) {
        _listeners.push_back({_nextId, std::make_shared<Listener>(std::move(listener))});
        return _nextId++;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t ListenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = _listeners;
        for (const Entry& e : snapshot)
            if (IsListening(e.id)) (*e.fn)(args...);
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> fn; // shared so a snapshot stays valid while the list changes
    };
    bool IsListening(ListenerId id) const {
        for (const Entry& e : _listeners)
            if (e.id == id) return true;
        return false;
    }
    std::vector<Entry> _listeners;
    ListenerId _nextId = 1;
};

} // namespace engine
