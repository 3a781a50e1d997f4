/*
 * Starts, times and ends the panel's buffs. A start method reads its length from the constants
 * table and hands it to RunBuff, which shows the icon, raises a flag on the battle's manager and
 * schedules a callback that undoes both. Each buff keeps its own timer handle, so restarting one
 * leaves the others running. Shortly after scene start, a gold buff may be resumed from the time
 * left on the reward button.
 */
#include "game/ui/ui_my_info.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "game/battle/game_manager.h"
#include "game/data/game_data_manager.h"
#include "game/frame/component_extension.h"
#include "game/frame/util_string.h"
#include "game/shop/daily_reward_controller.h"
#include "game/ui/ui_common_popup2.h"

namespace game {

namespace {

// The battle's buff flags, when the scene has a battle.
void SetBattleFlag(bool GameManager::*flag, bool value) {
    if (GameManager* gm = GameManager::instance()) gm->*flag = value;
}

} // namespace

void UIMyInfo::Awake() {
    _instance = this;
    SetIcon(_buffGold, false);
    SetIcon(_buffExp, false);
    SetIcon(_buffSpeed, false);
}

void UIMyInfo::Start() { StartRoutine(RestoreGoldBuff()); }

void UIMyInfo::SetIcon(const engine::Handle<engine::GameObject>& icon, bool shown) {
    if (engine::GameObject* object = icon.Get()) object->SetActive(shown);
}

float UIMyInfo::BuffSeconds(const char* constant) {
    return GameDataManager::instance()->GetConstantsData(constant)->Value;
}

void UIMyInfo::RunBuff(const engine::Handle<engine::GameObject>& icon, bool GameManager::*flag,
                       engine::RoutineHandle& timer, float seconds) {
    SetIcon(icon, true);
    SetBattleFlag(flag, true);
    // A new timer replaces a running one, which would otherwise end the new buff early.
    timer.Stop();
    // The callback holds its own copies of the icon handle and the flag pointer, and both are
    // looked up again when it fires, so an icon or battle that is gone by then is simply skipped.
    timer = ComponentExtension::RunDelayed(
        this,
        [icon, flag] {
            SetIcon(icon, false);
            SetBattleFlag(flag, false);
        },
        seconds);
}

void UIMyInfo::StartBuffGold() {
    const float seconds = BuffSeconds("GoldBuffUsingTime");
    RunBuff(_buffGold, &GameManager::IsGoldX2, StopGoldBuff, seconds);
    if (UICommonPopup2* popup = UICommonPopup2::instance()) {
        const std::string text = GameDataManager::instance()->GetStringData("ADS_RESULT_GOLD_X2");
        popup->ShowOKPopup(Util_String::Format(text, {std::to_string(static_cast<int>(seconds))}), "", nullptr, false);
    }
}

void UIMyInfo::StartBuffExp() {
    RunBuff(_buffExp, &GameManager::IsExpX2, StopExpBuff, BuffSeconds("ExpBuffUsingTime"));
}

void UIMyInfo::StartBuffSpeed() {
    RunBuff(_buffSpeed, &GameManager::IsSpeedUp, StopSpeedBuff, BuffSeconds("CastingSpeedBuffUsingTime"));
}

int UIMyInfo::GoldBuffRestoreSeconds(double secondsLeft) {
    // Worked example: 3725.9 floors to 3725, which is 62 minutes and 5 seconds; 62 % 60 leaves 2
    // minutes, so 125 is returned. 3603 leaves only 3 and gives 0.
    if (secondsLeft <= 0) return 0;
    const auto whole = static_cast<std::int64_t>(std::floor(secondsLeft));
    const auto restored = static_cast<int>((whole / 60) % 60 * 60 + whole % 60);
    return restored > 5 ? restored : 0;
}

engine::Routine UIMyInfo::RestoreGoldBuff() {
    co_await engine::NextFrame{};
    // Calls RunBuff directly instead of StartBuffGold, so a resumed buff runs for the remaining
    // time and shows no popup.
    const DailyRewardController* button = GoldBuff.Get();
    if (!button || button->CanRewardNow()) co_return;
    if (const int seconds = GoldBuffRestoreSeconds(button->TimeUntilReward()); seconds > 0)
        RunBuff(_buffGold, &GameManager::IsGoldX2, StopGoldBuff, static_cast<float>(seconds));
}

} // namespace game
