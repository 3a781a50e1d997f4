#pragma once
// The per-frame publish/subscribe bus. Publishers queue events; once per frame the pump runs
// the pass: queued subscriptions, then unsubscriptions, then delivery in queue order. A
// publisher therefore never sees its event delivered synchronously. Events published by a
// handler during the pass are delivered in the next pass.
#include <cstdint>
#include <map>
#include <typeindex>
#include <vector>

#include "game/frame/event_handler.h"
#include "game/frame/i_event_listener.h"
#include "game/frame/singleton.h"
#include "game/frame/subscribe_option.h"

namespace game {

class EventManager final : public Singleton<EventManager> {
public:
    struct SubscribeData {
        std::type_index topic;
        EventHandler listener;
        SubscribeOption option;
        // When it was queued: an unsubscription removes only subscriptions queued before it,
        // so a new subscriber at the address of one that just left keeps its subscription.
        std::uint64_t sequence = 0;
    };
    struct PublishData {
        KVR::IEventListener* target;
        KVR::Event* e;
    };

    // Adds the pass to the frame pump (creating the pump on first use); each call adds one more.
    void Init() override;
    void Release() override;

    template <typename T> void Subscribe(EventHandler listener, SubscribeOption option = SubscribeOption::None) {
        _subscribeOnThisFrame.push_back({typeid(T), std::move(listener), option, ++_sequence});
    }
    template <typename T> void Unsubscribe(EventHandler listener) {
        _unsubscribeOnThisFrame.push_back({typeid(T), std::move(listener), SubscribeOption::None, ++_sequence});
    }
    template <typename T> void Publish(T* e) { _publishOnThisFrame.push_back({nullptr, e}); }
    template <typename T> void Send(KVR::IEventListener* target, T* e) { _publishOnThisFrame.push_back({target, e}); }
    void Clear(bool force);

    // The pass; only the pump calls it, once per frame.
    void RunFramePass();

    std::size_t SubscriptionCount() const;

private:
    friend class Singleton<EventManager>;
    EventManager() = default;
    ~EventManager() override;
    bool IsUnsubscribedDuringDelivery(const SubscribeData& s) const;
    void Deliver(KVR::Event* e);

    std::map<std::type_index, std::vector<SubscribeData>> _subscribeList;
    std::vector<SubscribeData> _subscribeOnThisFrame;
    std::vector<SubscribeData> _unsubscribeOnThisFrame;
    std::vector<PublishData> _publishOnThisFrame;
    std::vector<PublishData> _delivering; // reused so a warm pass allocates nothing
    std::uint64_t _sequence = 0;
};

} // namespace game
