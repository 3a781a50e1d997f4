#pragma once
// The hidden frame pump: calls its OnUpdate and OnLateUpdate callbacks every frame and lives
// across scene loads. Callback lists are swapped in whole with compare-and-swap, so adding or
// removing one is safe from any thread.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "game/frame/singleton_obj.h"

namespace game {

class FrameCallbacks {
public:
    struct Entry {
        const void* owner;
        std::function<void()> fn;
    };
    // Adds one registration for the owner (the same owner may register more than once).
    void Add(const void* owner, std::function<void()> fn);
    // Removes the most recent registration of the owner, if any.
    void Remove(const void* owner);
    void Invoke() const;
    std::size_t Count() const;

private:
    std::atomic<std::shared_ptr<const std::vector<Entry>>> _entries{std::make_shared<const std::vector<Entry>>()};
};

class FrameDelegate final : public SingletonObj<FrameDelegate> {
public:
    FrameCallbacks OnUpdate;
    FrameCallbacks OnLateUpdate;

    engine::RoutineHandle RunRoutine(engine::Routine routine) { return StartRoutine(std::move(routine)); }

protected:
    void Awake() override;
    void Update() override { OnUpdate.Invoke(); }
    void LateUpdate() override { OnLateUpdate.Invoke(); }
};

} // namespace game
