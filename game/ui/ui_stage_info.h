#pragma once
// The stage display: stage number, the monster's health bars with their trailing bars, the
// boss frames and banners, and the 60-second clock of a boss (every tenth stage of the main
// battle, every fight of the boss scene). In the main battle a boss that outlasts its clock
// parks the player one stage back until the retry button; the puzzle scene uses the same clock
// for its one-minute round.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
class Text;
}

namespace game {

class UIStageInfo : public engine::Component {
public:
    static UIStageInfo* Instance() { return _instance.Get(); }
    static constexpr float MAX_CLEAR_TIME = 60.0f;
    // Delay of the trailing bars behind a hit, and how long they take to follow.
    static constexpr float TrailDelay = 0.5f;
    static constexpr float TrailDuration = 0.2f;
    static constexpr float BossLossPopupDelay = 3.3f;

    void InitStage(int stage, engine::SpritePtr icon);
    void SetHp(float curHp, float maxHp);
    // The retry button: back to the boss stage.
    void OnChallenge();
    // The give-up button: retreat one stage and farm it.
    void OnGiveUp();
    void StartMerge();
    void BossStageFail();
    void ZentileEnd();

    bool IsBoss() const { return _isBoss; }
    float CurTime() const { return _curTime; }

    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::GameObject> _btnWaitBossChallenge;
    engine::Handle<engine::GameObject> _common;
    engine::Handle<engine::GameObject> _boss;
    engine::Handle<engine::GameObject> _lastBossCome;
    engine::Handle<engine::GameObject> _bossCome;
    engine::Handle<engine::GameObject> _bossLoss;
    engine::Handle<engine::Image> _normalMonHp;
    engine::Handle<engine::Image> _bossMonHp;
    engine::Handle<engine::Image> _normalMonHpSub;
    engine::Handle<engine::Image> _bossMonHpSub;
    engine::Handle<engine::Image> _bossTimer;
    engine::Handle<engine::Text> _textStage;
    bool _isBoss = false;
    bool _isZentile = false;
    float _curTime = 0.0f;
    engine::Handle<engine::Image> _timeGage;
    // The puzzle scene pays its round here and gives the text that says what was paid.
    std::function<std::string()> _zentileRoundResult;

protected:
    void Awake() override { _instance = this; }
    void Update() override;

private:
    void UpdateRound(float dt);
    void UpdateBossClock(float dt);
    void OnBossClockExpired();
    // Retreat from the boss of this stage to the one before it, and show that stage's monster.
    void ParkBelowBoss();

    static inline engine::Handle<UIStageInfo> _instance;
};

} // namespace game
