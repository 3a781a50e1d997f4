/*
 * Runs coroutines as routines that advance with the game's frames. Start gives a coroutine a slot
 * and runs it to its first wait; a wait records in that slot what to wait for, and Tick resumes
 * the slots whose wait is over. When one routine awaits another, both share the slot: `root` is
 * the outermost coroutine and `leaf` the one to resume next. Waits find their slot through
 * `current`, so they work only while Resume is running. The shared state has no locking and
 * belongs to one thread.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

enum class WaitKind { None, GameTime, RealTime, Frame, Condition };

struct Entry {
    // Raised each time the slot is freed, so old handles to a reused slot no longer match.
    std::uint32_t generation = 1;
    bool used = false;
    // True only while the coroutine is executing, unlike `used`, which also covers parked
    // routines.
    bool running = false;
    bool stopRequested = false;
    ObjectId owner;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    // A time on the game or the unscaled clock, depending on `wait`.
    double until = 0;
    long long frame = 0;
    std::function<bool()> condition;
};

struct SchedulerState {
    std::vector<Entry> entries;
    std::vector<std::uint32_t> freeList;
    std::size_t running = 0;
    // Index of the routine being resumed (entries move when the vector grows), or -1.
    long current = -1;
    // Conditions of WaitUntil awaiters between their construction and their suspension.
    std::vector<std::function<bool()>> stashed;
    std::vector<std::uint32_t> freeStash;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

// The reference is good only until `entries` grows, so it must not be kept across code that may
// start a routine.
Entry& CurrentEntry() {
    assert(State().current >= 0 && "a wait was awaited outside a started routine");
    return State().entries[static_cast<std::size_t>(State().current)];
}

// The slot is emptied and put back before the coroutine is destroyed. Destructors run by destroy()
// may start routines, which can reuse this slot or move the vector, so only the local `root` is
// used by then.
void Free(std::uint32_t index) {
    SchedulerState& s = State();
    Entry& e = s.entries[index];
    Routine::Handle root = e.root;
    e.root = {};
    e.leaf = {};
    e.condition = nullptr;
    e.used = false;
    ++e.generation;
    --s.running;
    s.freeList.push_back(index);
    if (root) root.destroy(); // may run destructors that start or stop other routines
}

void Resume(std::uint32_t index) {
    SchedulerState& s = State();
    // Starting a routine from inside another nests these calls, so the outer slot must be restored
    // afterwards.
    const long previous = s.current;
    s.entries[index].running = true;
    s.entries[index].wait = WaitKind::None;
    s.current = static_cast<long>(index);
    std::coroutine_handle<> leaf = s.entries[index].leaf;
    leaf.resume();
    s.current = previous;
    // Looked up again by index, because the resumed code may have grown the vector.
    Entry& e = s.entries[index];
    e.running = false;
    // A coroutine cannot be destroyed while it executes, so finished and stopped routines are
    // freed here, once control is back.
    if (e.root.done() || e.stopRequested) Free(index);
}

bool IsReady(const Entry& e) {
    switch (e.wait) {
    case WaitKind::None: return false;
    case WaitKind::GameTime: return Time::GameTime() >= e.until;
    case WaitKind::RealTime: return Time::UnscaledTime() >= e.until;
    // Strictly greater, so a routine parked in frame 10 is ready from frame 11, never again in
    // frame 10.
    case WaitKind::Frame: return Time::FrameCount() > e.frame;
    case WaitKind::Condition: return Time::FrameCount() > e.frame && e.condition();
    }
    return false;
}

// Stores the wait in the current slot and makes `h`, which may be a nested coroutine, the one to
// resume.
void Park(std::coroutine_handle<> h, WaitKind kind, double until) {
    Entry& e = CurrentEntry();
    e.leaf = h;
    e.wait = kind;
    e.until = until;
    e.frame = Time::FrameCount();
}

} // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.failed) {
        // A failure ends the whole slot, including the routines awaiting this one. The flag is
        // needed because the root is not done when a nested coroutine fails; Resume sees it and
        // frees the slot.
        CurrentEntry().stopRequested = true;
        return std::noop_coroutine();
    }
    if (p.continuation) {
        CurrentEntry().leaf = p.continuation;
        // Returning the handle resumes the awaiting coroutine directly, within the same Resume
        // call and without waiting for a frame.
        return p.continuation;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        // Rethrows the exception being handled just to learn its type; it is caught here and does
        // not reach the code that resumed the routine.
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("routine stopped by an error: ") + error.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown error");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        // The exchange empties `other`, so each coroutine frame has one owner and is destroyed
        // once.
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

// Remembers whom to return to, then starts the awaited routine at once in the same slot.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) noexcept {
    _handle.promise().continuation = awaiting;
    CurrentEntry().leaf = _handle;
    return _handle;
}

// The wait becomes a fixed end time: 1.5 seconds begun at game time 12 end at 13.5.
void WaitForSeconds::await_suspend(std::coroutine_handle<> h) const { Park(h, WaitKind::GameTime, Time::GameTime() + seconds); }

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<> h) const {
    Park(h, WaitKind::RealTime, Time::UnscaledTime() + seconds);
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const { Park(h, WaitKind::Frame, 0); }

// Keeps the condition in the scheduler and returns its slot number, reusing released slots first.
std::uint32_t WaitUntil::Stash(std::function<bool()> condition) {
    SchedulerState& s = State();
    if (s.freeStash.empty()) {
        s.stashed.push_back(std::move(condition));
        return static_cast<std::uint32_t>(s.stashed.size() - 1);
    }
    const std::uint32_t slot = s.freeStash.back();
    s.freeStash.pop_back();
    s.stashed[slot] = std::move(condition);
    return slot;
}

namespace {
std::function<bool()> TakeStashed(std::uint32_t slot) {
    SchedulerState& s = State();
    std::function<bool()> condition = std::move(s.stashed[slot]);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly.
    s.stashed[slot] = nullptr;
    s.freeStash.push_back(slot);
    return condition;
}
} // namespace

bool WaitUntil::await_ready() const {
    if (!State().stashed[_slot]()) return false;
    // A condition that already holds skips suspension, so await_suspend will not run and the stash
    // slot must be released here.
    TakeStashed(_slot);
    return true;
}

void WaitUntil::await_suspend(std::coroutine_handle<> h) const {
    Park(h, WaitKind::Condition, 0);
    CurrentEntry().condition = TakeStashed(_slot);
}

bool RoutineHandle::IsRunning() const {
    const auto& entries = State().entries;
    return _index < entries.size() && entries[_index].used && entries[_index].generation == _generation;
}

void RoutineHandle::Stop() const {
    if (!IsRunning()) return;
    Entry& e = State().entries[_index];
    // A routine that stops itself, or is stopped by code it calls, is only marked; it runs on to
    // its next suspension, and Resume then frees it.
    if (e.running) e.stopRequested = true;
    else Free(_index);
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    SchedulerState& s = State();
    std::uint32_t index;
    if (!s.freeList.empty()) {
        index = s.freeList.back();
        s.freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.entries.size());
        s.entries.emplace_back();
    }
    Entry& e = s.entries[index];
    e.used = true;
    e.running = false;
    e.stopRequested = false;
    e.owner = owner ? owner->InstanceId() : ObjectId{};
    e.root = routine.Release();
    e.leaf = e.root;
    ++s.running;
    // Made before the first resume, which may move the entries and leave `e` dangling.
    const RoutineHandle handle(index, e.generation);
    if (!e.root) {
        // An empty routine gives its slot back at once, so the returned handle already reads as
        // not running.
        Free(index);
        return handle;
    }
    // Runs up to the first wait before Start returns; a routine without waits has finished by
    // then.
    Resume(index);
    return handle;
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    const ObjectId id = owner->InstanceId();
    SchedulerState& s = State();
    // Indexes and rereads the size, since freeing a routine may run destructors that start others.
    for (std::uint32_t i = 0; i < s.entries.size(); ++i) {
        Entry& e = s.entries[i];
        if (!e.used || e.owner != id) continue;
        if (e.running) e.stopRequested = true;
        else Free(i);
    }
}

void RoutineScheduler::Tick() {
    SchedulerState& s = State();
    const std::size_t count = s.entries.size(); // routines started during the tick wait for the next one
    for (std::uint32_t i = 0; i < count; ++i) {
        Entry& e = s.entries[i];
        // A slot still executing further up the call stack must not be resumed again.
        if (!e.used || e.running || e.stopRequested) continue;
        if (IsReady(e)) Resume(i);
    }
}

// Counts all occupied slots, parked routines included.
std::size_t RoutineScheduler::RunningCount() { return State().running; }

// Start takes free slots from the back of the list, hence the falling order: 2, 0, 1 becomes 2, 1,
// 0, and slot 0 is handed out first.
void RoutineScheduler::Clear() {
    SchedulerState& s = State();
    for (std::uint32_t i = 0; i < s.entries.size(); ++i)
        if (s.entries[i].used && !s.entries[i].running) Free(i);
    // Routines of one frame resume in slot order: the next world takes the lowest slots first,
    // as in a new process, so a seeded game plays the same whatever ran before it.
    std::sort(s.freeList.begin(), s.freeList.end(), std::greater<>());
}

} // namespace engine
