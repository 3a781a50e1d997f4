#pragma once
// A scene-component singleton: the cached live instance, else one found in the loaded scenes,
// else a new object "_" + type name carrying a fresh T.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "game/frame/type_name.h"

namespace game {

template <typename T>
class SingletonObj : public engine::Component {
public:
    static T* Instance() {
        if (T* cached = _instance.Get()) return cached;
        T* found = engine::World::Current().FindObjectOfType<T>(true);
        if (!found) found = engine::GameObject::Create("_" + TypeName<T>())->template AddComponent<T>();
        _instance = found;
        return found;
    }
    static bool IsValid() { return _instance.IsAlive(); }
    static void ExplicitInit() { Instance()->Init(); }
    virtual void Init() {}

private:
    static inline engine::Handle<T> _instance;
};

} // namespace game
