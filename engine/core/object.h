#pragma once
// Base of everything that lives in a scene (objects and components). Each one owns a slot in
// the world's table; a slot's generation changes when its object dies, which is what lets a
// Handle notice that its target is gone.
#include <cstdint>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0 never names a live object
    constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId InstanceId() const { return _id; }
    // Destroy() has been called; the object still works until the end of the frame.
    bool IsDestroyRequested() const { return _destroyRequested; }

    // Destroys the object at the end of the frame, or `delay` game seconds later.
    static void Destroy(Object* object, float delay = 0.0f);

protected:
    Object();

private:
    friend class World;
    ObjectId _id;
    bool _destroyRequested = false;
};

} // namespace engine
