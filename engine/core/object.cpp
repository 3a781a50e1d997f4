/*
 * Ties each object's lifetime to the world's table, where construction obtains the id that handles
 * later look up.
 */
#include "engine/core/object.h"

#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace engine {

Object::Object() : _id(World::Current().Register(this)) {}

Object::~Object() {
    // Objects can outlive the world, which must not be recreated or touched then.
    if (World::Exists()) World::Current().Unregister(this);
}

void Object::Destroy(Object* object, float delay) {
    if (object) World::Current().RequestDestroy(object, delay);
}

Object* LookupObject(ObjectId id) { return World::Exists() ? World::Current().Lookup(id) : nullptr; }

} // namespace engine
