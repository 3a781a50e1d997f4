#pragma once
// Pooled events: each concrete event type T keeps a stack of free instances, so the frequent
// currency updates allocate nothing once warm.
#include <memory>
#include <utility>
#include <vector>

namespace KVR {

class EventPoolBase {
public:
    // Every pool ever created, in creation order.
    static std::vector<EventPoolBase*>& poolList() {
        static std::vector<EventPoolBase*> pools;
        return pools;
    }
    virtual ~EventPoolBase() = default;
    virtual void Clear() = 0;

protected:
    EventPoolBase() { poolList().push_back(this); }
};

template <typename T>
class EventPool final : public EventPoolBase {
public:
    T* GetOrCreate() {
        if (pool.empty()) return new T();
        T* event = pool.back().release();
        pool.pop_back();
        return event;
    }
    void Return(T* event) { pool.emplace_back(event); }
    void Clear() override { pool.clear(); }
    std::size_t FreeCount() const { return pool.size(); }

    std::vector<std::unique_ptr<T>> pool; // free instances, top at the back
};

class Event {
public:
    virtual ~Event() = default;
    // Resets the fields and hands the object back to its pool.
    virtual void Dispose() = 0;
    // Empties every event pool.
    static void ClearAll() {
        for (EventPoolBase* p : EventPoolBase::poolList()) p->Clear();
    }
};

// The base of a concrete event type T (T derives from PooledEvent<T>).
template <typename T>
class PooledEvent : public Event {
public:
    static EventPool<T>& pool() {
        static EventPool<T> instance;
        return instance;
    }
    static T* Get() { return pool().GetOrCreate(); }
    virtual void Clear() = 0;
    void Dispose() override {
        Clear();
        pool().Return(static_cast<T*>(this));
    }
};

} // namespace KVR
