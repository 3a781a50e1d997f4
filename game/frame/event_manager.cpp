/*
 * Queues subscriptions, unsubscriptions and events, and applies them in that order once per frame.
 * Handlers run while the subscription list is being walked, so their own subscribe and publish
 * calls touch only the queues and wait for the next pass. An event goes to its target or, without
 * one, to the subscribers of its exact type, and is then disposed of.
 */
#include "game/frame/event_manager.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "game/frame/frame_delegate.h"

namespace game {

EventManager::~EventManager() {
    // Events still queued at exit belong to no pool yet (the pools may already be gone).
    for (const PublishData& p : _publishOnThisFrame) delete p.e;
}

void EventManager::Init() {
    FrameDelegate::Instance()->OnUpdate.Add(this, [this] { RunFramePass(); });
}

void EventManager::Release() {
    // Checking first avoids creating the pump just to leave it.
    if (FrameDelegate::IsValid()) FrameDelegate::Instance()->OnUpdate.Remove(this);
}

void EventManager::RunFramePass() {
    for (SubscribeData& s : _subscribeOnThisFrame) _subscribeList[s.topic].push_back(std::move(s));
    _subscribeOnThisFrame.clear();

    for (const SubscribeData& u : _unsubscribeOnThisFrame) {
        auto it = _subscribeList.find(u.topic);
        if (it == _subscribeList.end()) continue;
        // An unsubscription numbered 5 removes a matching subscription numbered 3 but leaves one
        // numbered 7.
        const std::size_t removed = std::erase_if(
            it->second, [&](const SubscribeData& s) { return s.listener == u.listener && s.sequence < u.sequence; });
        if (removed > 0 && it->second.empty()) _subscribeList.erase(it);
    }
    _unsubscribeOnThisFrame.clear();

    // Publishes made by handlers land in the emptied queue and wait for the next pass.
    _delivering.swap(_publishOnThisFrame);
    for (const PublishData& p : _delivering) {
        if (p.target) p.target->OnEvent(*p.e);
        else Deliver(p.e);
        // A handler must not keep the event: a pooled one has its fields reset here and is reused.
        p.e->Dispose();
    }
    _delivering.clear();
}

// No sequence check is needed: the queue was emptied before delivery, so anything in it is newer
// than the listed subscriptions.
bool EventManager::IsUnsubscribedDuringDelivery(const SubscribeData& s) const {
    for (const SubscribeData& u : _unsubscribeOnThisFrame)
        if (u.topic == s.topic && u.listener == s.listener) return true;
    return false;
}

void EventManager::Deliver(KVR::Event* e) {
    const std::type_index topic(typeid(*e));
    // Handlers cannot change the list (they queue), but a Clear from a handler can: look it up
    // again for every subscription.
    for (std::size_t i = 0;; ++i) {
        auto it = _subscribeList.find(topic);
        if (it == _subscribeList.end() || i >= it->second.size()) return;
        // A copy, because a Clear inside the handler may destroy the stored entry while it runs.
        const SubscribeData s = it->second[i];
        if (IsUnsubscribedDuringDelivery(s)) continue;
        try {
            s.listener(*e);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("event handler failed: ") + error.what());
        } catch (...) {
            engine::Log::Error("event handler failed with an unknown error");
        }
        // Queued even when the handler threw; it also keeps a second event of this type in the
        // same pass from reaching the handler.
        if (HasOption(s.option, SubscribeOption::Once))
            _unsubscribeOnThisFrame.push_back({s.topic, s.listener, SubscribeOption::None, ++_sequence});
    }
}

// Queued subscriptions and events survive even a forced clear; only free pooled instances and
// active subscriptions go.
void EventManager::Clear(bool force) {
    KVR::Event::ClearAll();
    if (force) {
        _subscribeList.clear();
        return;
    }
    for (auto it = _subscribeList.begin(); it != _subscribeList.end();) {
        std::erase_if(it->second, [](const SubscribeData& s) { return !HasOption(s.option, SubscribeOption::DontClear); });
        it = it->second.empty() ? _subscribeList.erase(it) : std::next(it);
    }
}

// Counts applied subscriptions, not those still queued.
std::size_t EventManager::SubscriptionCount() const {
    std::size_t n = 0;
    for (const auto& [topic, list] : _subscribeList) n += list.size();
    return n;
}

} // namespace game
