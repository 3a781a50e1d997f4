#pragma once
// A handler of the event bus. Two handlers are equal when they call the same method on the
// same object, so a subscriber can unsubscribe with a freshly bound handler.
#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "game/frame/event.h"

namespace game {

class EventHandler {
public:
    using Fn = std::function<bool(KVR::Event&)>;

    template <typename Owner, typename E>
    static EventHandler Bind(Owner* owner, bool (Owner::*method)(E&)) {
        EventHandler h;
        h._owner = owner;
        static_assert(sizeof(method) <= sizeof(h._method));
        std::memcpy(h._method.data(), &method, sizeof(method));
        h._fn = std::make_shared<const Fn>([owner, method](KVR::Event& e) { return (owner->*method)(static_cast<E&>(e)); });
        return h;
    }

    bool operator()(KVR::Event& e) const { return (*_fn)(e); }
    bool operator==(const EventHandler& other) const { return _owner == other._owner && _method == other._method; }

private:
    const void* _owner = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> _method{};
    std::shared_ptr<const Fn> _fn; // shared, so copying a handler during delivery never allocates
};

} // namespace game
