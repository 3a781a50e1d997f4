#pragma once
// A reference to a scene object or component that reads null once its target is destroyed.
// Keep these, never raw pointers, across frames.
#include <cassert>

#include "engine/core/object.h"

namespace engine {

Object* LookupObject(ObjectId id);

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : _id(target ? target->InstanceId() : ObjectId{}) {} // NOLINT: implicit by design

    T* Get() const { return static_cast<T*>(LookupObject(_id)); }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const {
        T* target = Get();
        assert(target && "handle to a destroyed object");
        return target;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Handle& other) const { return _id == other._id; }
    ObjectId Id() const { return _id; }
    void Reset() { _id = {}; }

private:
    ObjectId _id;
};

} // namespace engine
