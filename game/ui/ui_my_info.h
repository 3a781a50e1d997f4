#pragma once
// The player-info panel: the icons of the running buffs (gold x2, experience x2, speed) and
// their timers. A gold buff earned from the reward button outlives the scene through that
// button's cool-down, so the next scene start resumes it.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace game {

class DailyRewardController;
class GameManager;

class UIMyInfo : public engine::Component {
public:
    static UIMyInfo* instance() { return _instance.Get(); }

    // Timed buffs: icon and battle flag now, both cleared when the buff's time is up.
    void StartBuffGold();
    void StartBuffExp();
    void StartBuffSpeed();
    // Icons only (bought buffs that last the scene).
    void EnableBuffGold() { SetIcon(_buffGold, true); }
    void EnableBuffExp() { SetIcon(_buffExp, true); }
    void EnableBuffSpeed() { SetIcon(_buffSpeed, true); }

    // Seconds of gold buff to resume for a cool-down with `secondsLeft` to go: its minutes and
    // seconds components (hours are not counted); 0 when that is 5 seconds or less.
    static int GoldBuffRestoreSeconds(double secondsLeft);

    engine::Handle<engine::GameObject> _buffGold;
    engine::Handle<engine::GameObject> _buffExp;
    engine::Handle<engine::GameObject> _buffSpeed;
    engine::RoutineHandle StopGoldBuff;
    engine::RoutineHandle StopExpBuff;
    engine::RoutineHandle StopSpeedBuff;
    engine::Handle<DailyRewardController> GoldBuff;

protected:
    void Awake() override;
    void Start() override;

private:
    static void SetIcon(const engine::Handle<engine::GameObject>& icon, bool shown);
    static float BuffSeconds(const char* constant);
    engine::Routine RestoreGoldBuff();
    void RunBuff(const engine::Handle<engine::GameObject>& icon, bool GameManager::*flag, engine::RoutineHandle& timer,
                 float seconds);

    static inline engine::Handle<UIMyInfo> _instance;
};

} // namespace game
