#pragma once
// The scene's effect service: named pools of effect copies kept under the manager's object
// (taken inactive, added to when all are busy) and one-shot effects by EffectState that
// destroy themselves after their lifetime. Effects only show things; no game rule reads them.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math_types.h"
#include "engine/core/routine.h"
#include "game/battle/e_effect_state.h"

namespace game {

// An effect template by its resource path; its name (the path's last segment) names its pool.
struct EffectTemplate {
    std::string path;
    std::string Name() const;
};

class EffectManager final : public engine::Component {
public:
    struct GlobalEffects {
        EffectTemplate _original;
        int _count = 0;
    };
    struct EffectPool {
        EffectTemplate _original;
        std::vector<engine::Handle<engine::GameObject>> _effects;
    };

    static constexpr float kCleanInterval = 10.0f;

    static EffectManager* instance() { return _instance.Get(); }

    // The pool's first free copy (a new one when all are busy), placed and shown; null when no
    // pool has that name. The template form makes the pool, with one copy, on first use.
    engine::GameObject* GetEffect(std::string_view name, engine::Vec3 position, float rotation);
    engine::GameObject* GetEffect(const EffectTemplate& original, engine::Vec3 position, float rotation);
    // Adds `count` inactive copies to the pool of the template's name, making it when missing.
    void CreateEffectPool(const EffectTemplate& original, int count);
    // A new copy of _listEffect[state], shown at the local position, destroyed after `time`.
    engine::GameObject* CreateEffect(EffectState state, engine::Vec3 position, float rotation, float time);
    engine::GameObject* CreateEffectScaler(EffectState state, engine::Vec3 position, float rotation, float time, float scale);
    engine::GameObject* CreateEffect(EffectState state, engine::GameObject* target, engine::Vec3 position, float rotation,
                                     float time);
    // After `time`, puts a still existing `obj` back under the manager, hidden.
    void DelayedDeactive(engine::GameObject* obj, float time);
    enum class KeepWithManager { No, Yes };
    // Hides `obj` under the manager (Yes) or at the scene root (No).
    void Deactive(engine::GameObject* obj, KeepWithManager keep);
    // Destroys every pooled copy.
    void ClearPool();

    std::vector<GlobalEffects> _globalEffects;
    std::map<std::string, EffectPool, std::less<>> _effectPool;
    std::vector<EffectTemplate> _listEffect;

protected:
    void Awake() override { _instance = this; }
    void Start() override;

private:
    engine::GameObject* AddCopy(EffectPool& pool);
    engine::GameObject* TakeFree(EffectPool& pool);
    engine::GameObject* OneShot(EffectState state, engine::GameObject* parent, engine::Vec3 position, float rotation,
                                float time, float scale);
    // Forgets pooled copies that something else destroyed.
    engine::Routine CleanPools();

    static inline engine::Handle<EffectManager> _instance;
};

} // namespace game
