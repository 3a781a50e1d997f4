#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the frame loop.
//
//   Routine Blink() {
//       for (;;) { co_await WaitForSeconds(0.5f); Toggle(); }
//   }
//   RoutineHandle h = StartRoutine(Blink());
//
// A routine runs synchronously up to its first wait. Waits are measured in game time unless
// they say otherwise, so the time scale speeds them up. A routine can await another Routine,
// which then runs to its end first. Routines stop when stopped by handle, and when their
// component is destroyed or its object deactivated.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Component;

class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        bool failed = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over (to the scheduler).
    Handle Release() { return std::exchange(_handle, {}); }

    // Awaiting a routine runs it to its end inside the awaiting one.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// Names one started routine; stays valid (reading not running) after the routine ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}
    bool IsRunning() const;
    // Stops the routine; a routine that stops itself ends at its next wait.
    void Stop() const;
    bool operator==(const RoutineHandle&) const = default;

private:
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

// Waits. Each is awaited inside a running routine.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Checks the condition at once and then once per frame; resumes when it holds.
//
//   auto ready = [op] { return op->Progress() >= 0.9f; };
//   co_await WaitUntil{ready};
//
// GCC 12 miscompiles a capturing lambda written as a temporary inside a co_await expression
// (it destroys the captures twice), so the condition must be a named callable: the
// constructor takes lvalues only. The awaiter keeps nothing that needs destroying either; the
// scheduler holds a copy of the condition.
class WaitUntil {
public:
    template <typename Condition>
    explicit WaitUntil(Condition& c) : _slot(Stash(std::function<bool()>(c))) {}
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}

private:
    static std::uint32_t Stash(std::function<bool()> condition);
    std::uint32_t _slot;
};

// The frame loop's side of routines.
class RoutineScheduler {
public:
    static RoutineHandle Start(Component* owner, Routine routine);
    static void StopAllOf(const Component* owner);
    // Resumes every routine whose wait is over; called once per frame.
    static void Tick();
    static std::size_t RunningCount();
    // Destroys every routine (world teardown).
    static void Clear();
};

} // namespace engine
