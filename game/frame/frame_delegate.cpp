/*
 * Keeps each callback list as an immutable vector behind an atomic pointer: Add and Remove copy
 * it, edit the copy and swap it in, while Invoke walks whichever list it loaded.
 */
#include "game/frame/frame_delegate.h"

namespace game {

void FrameCallbacks::Add(const void* owner, std::function<void()> fn) {
    auto current = _entries.load();
    for (;;) {
        auto next = std::make_shared<std::vector<Entry>>(*current);
        // `fn` is copied, not moved, because a failed exchange reloads `current` and the next
        // round needs it again.
        next->push_back({owner, fn});
        if (_entries.compare_exchange_weak(current, std::move(next))) return;
    }
}

void FrameCallbacks::Remove(const void* owner) {
    auto current = _entries.load();
    for (;;) {
        auto next = std::make_shared<std::vector<Entry>>(*current);
        bool removed = false;
        for (auto it = next->rbegin(); it != next->rend(); ++it) {
            if (it->owner == owner) {
                // `base()` of a reverse iterator points one past its element, hence the extra
                // step.
                next->erase(std::next(it).base());
                removed = true;
                break;
            }
        }
        if (!removed) return;
        if (_entries.compare_exchange_weak(current, std::move(next))) return;
    }
}

void FrameCallbacks::Invoke() const {
    // Holding the pointer keeps this list alive; callbacks added during the pass first run in the
    // next one.
    const auto snapshot = _entries.load();
    for (const Entry& e : *snapshot) e.fn();
}

std::size_t FrameCallbacks::Count() const { return _entries.load()->size(); }

void FrameDelegate::Awake() {
    // Hidden and never saved: it survives scene loads.
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

} // namespace game
