#pragma once
// Hit points of a stage's monster: about a fixed number of average hits of the weapon that a
// player is expected to hold in the stage's band, plus a little per stage, times the boss
// factors of every tenth and hundredth stage.
#include <vector>

#include "engine/core/component.h"

namespace game {

class MonsterHpCalc : public engine::Component {
public:
    static MonsterHpCalc* Instance() { return _instance.Get(); }

    // Reads the weapons' average damage and the constants; once per object (it appends).
    void Init();
    float GetBossHp(int stage) const;

    std::vector<float> _listLevelDamage;
    float WeaponDmgApplyStageDistance = 500.0f;
    float WeaponDmgExcessApplyValue = 2000.0f;
    float MonsterHpAttackCountStandardValue = 5.0f;
    float MonsterHpAttackCountApplyDistance = 500.0f;
    float MonsterHpControlKeyValue = 1.5f;
    int WeaponMaxLevel = 65;
    float BossHpKeyValue = 0.0f;
    float LastBossHpKeyValue = 0.0f;

protected:
    void Awake() override { _instance = this; }

private:
    static inline engine::Handle<MonsterHpCalc> _instance;
};

} // namespace game
