/*
 * Supplies visual effects in two ways. GetEffect reuses copies from named pools, where an inactive
 * copy counts as free, so whoever takes one returns it by hiding it. CreateEffect and
 * CreateEffectScaler go through OneShot, which bypasses the pools and gives each copy a timed
 * destruction. Start fills the configured pools and launches the routine that prunes dead handles.
 */
#include "game/battle/effect_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "game/battle/thunder_bolt.h"
#include "game/battle/world_rotation.h"

namespace game {

// "Effects/Hit" gives "Hit". Templates in different folders with the same last segment therefore
// share one pool.
std::string EffectTemplate::Name() const {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void EffectManager::Start() {
    for (const GlobalEffects& effect : _globalEffects) CreateEffectPool(effect._original, effect._count);
    StartRoutine(CleanPools());
}

engine::Routine EffectManager::CleanPools() {
    for (;;) {
        co_await engine::WaitForSeconds{kCleanInterval};
        // TakeFree already skips dead handles; pruning keeps the lists from growing with them.
        for (auto& [name, pool] : _effectPool)
            std::erase_if(pool._effects, [](const engine::Handle<engine::GameObject>& copy) { return !copy.IsAlive(); });
    }
}

// On an existing pool this adds further copies and makes `original` the template for later ones.
void EffectManager::CreateEffectPool(const EffectTemplate& original, int count) {
    EffectPool& pool = _effectPool[original.Name()];
    pool._original = original;
    for (int n = 0; n < count; ++n)
        if (engine::GameObject* copy = AddCopy(pool)) copy->SetActive(false);
}

// Leaves the copy's active state alone: CreateEffectPool hides it, while GetEffect places and
// shows it.
engine::GameObject* EffectManager::AddCopy(EffectPool& pool) {
    engine::GameObject* copy = engine::Templates::Instantiate(pool._original.path, gameObject());
    if (copy) pool._effects.push_back(copy);
    return copy;
}

engine::GameObject* EffectManager::TakeFree(EffectPool& pool) {
    for (const auto& entry : pool._effects)
        if (engine::GameObject* copy = entry.Get(); copy && !copy->ActiveSelf()) return copy;
    // The pool has no upper limit; it grows to the largest number of copies in use at once.
    return AddCopy(pool);
}

engine::GameObject* EffectManager::GetEffect(std::string_view name, engine::Vec3 position, float rotation) {
    const auto found = _effectPool.find(name);
    if (found == _effectPool.end()) return nullptr;
    engine::GameObject* effect = TakeFree(found->second);
    if (!effect) return nullptr;
    // Placed and turned while still hidden, so a reused copy does not appear at its old spot.
    effect->SetPosition(position);
    SetWorldRotation(*effect, rotation);
    effect->SetActive(true);
    return effect;
}

engine::GameObject* EffectManager::GetEffect(const EffectTemplate& original, engine::Vec3 position, float rotation) {
    // An existing pool of that name is used as it is, with the template it already holds.
    if (!_effectPool.contains(original.Name())) CreateEffectPool(original, 1);
    return GetEffect(original.Name(), position, rotation);
}

engine::GameObject* EffectManager::OneShot(EffectState state, engine::GameObject* parent, engine::Vec3 position,
                                           float rotation, float time, float scale) {
    // A negative state becomes a huge unsigned number, so the single bounds check below covers
    // both ends.
    const auto index = static_cast<std::size_t>(state);
    if (index >= _listEffect.size()) {
        engine::Log::Error("EffectManager: no one-shot effect template at " + std::to_string(index));
        return nullptr;
    }
    engine::GameObject* copy = engine::Templates::Instantiate(_listEffect[index].path, parent);
    if (!copy) return nullptr;
    copy->SetActive(true);
    if (auto* bolt = copy->GetComponent<ThunderBolt>()) bolt->start = true;
    // Position, rotation and scale are local: with a target as parent they are relative to it and
    // the effect follows it.
    copy->SetLocalPosition(position);
    copy->SetLocalRotation(rotation);
    copy->SetLocalScale(engine::Vec3::One() * scale);
    engine::Object::Destroy(copy, time);
    return copy;
}

engine::GameObject* EffectManager::CreateEffect(EffectState state, engine::Vec3 position, float rotation, float time) {
    return OneShot(state, nullptr, position, rotation, time, 1.0f);
}

engine::GameObject* EffectManager::CreateEffectScaler(EffectState state, engine::Vec3 position, float rotation, float time,
                                                      float scale) {
    return OneShot(state, nullptr, position, rotation, time, scale);
}

engine::GameObject* EffectManager::CreateEffect(EffectState state, engine::GameObject* target, engine::Vec3 position,
                                                float rotation, float time) {
    return OneShot(state, target, position, rotation, time, 1.0f);
}

void EffectManager::DelayedDeactive(engine::GameObject* obj, float time) {
    // The handle lets the delayed call do nothing if the object is destroyed before the time is
    // up.
    engine::Handle<engine::GameObject> target = obj;
    RunAfter(time, [this, target] {
        if (engine::GameObject* o = target.Get()) Deactive(o, KeepWithManager::Yes);
    });
}

void EffectManager::Deactive(engine::GameObject* obj, KeepWithManager keep) {
    if (!obj) return;
    // The world placement is kept, so changing the parent does not shift the object.
    obj->SetParent(keep == KeepWithManager::Yes ? gameObject() : nullptr, engine::GameObject::KeepWorld::Yes);
    obj->SetActive(false);
}

// The pools keep their names and templates, so a later GetEffect can still make new copies.
void EffectManager::ClearPool() {
    for (auto& [name, pool] : _effectPool) {
        for (const auto& copy : pool._effects)
            if (engine::GameObject* o = copy.Get()) engine::Object::Destroy(o);
        pool._effects.clear();
    }
}

} // namespace game
