/*
 * Keeps the stage display and runs the clock behind it. InitStage resets bars and clock and
 * decides whether the fight counts as a boss; SetHp then moves the bars. Update drives one of two
 * clocks, the puzzle round while _isZentile is set and the boss clock otherwise; both count in
 * _curTime, from which the gauge is drawn. A boss that outlasts its clock leads to the loss popup
 * in the boss scene and elsewhere, like giving up, to ParkBelowBoss.
 */
#include "game/ui/ui_stage_info.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/audio/audio_controller.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/boss_trip.h"
#include "game/battle/game_manager.h"
#include "game/data/game_data_manager.h"
#include "game/frame/component_extension.h"
#include "game/save/save_data.h"
#include "game/ui/ui_common_popup.h"

namespace game {

namespace {

void Fill(const engine::Handle<engine::Image>& image, float amount) {
    if (engine::Image* i = image.Get()) i->SetFillAmount(amount);
}

// Without a GameManager the scene counts as Main.
eSceneState SceneState() {
    const GameManager* gm = GameManager::instance();
    return gm ? gm->CurSceneState() : eSceneState::Main;
}

void ShowOkThenMain(const std::string& text) {
    if (UICommonPopup* popup = UICommonPopup::instance())
        popup->ShowOKPopup(text, "", [] { engine::SceneManager::LoadScene("Main"); }, false);
}

// The bar drops at once; its trailing bar follows after a moment. False when the bar is
// already empty (an empty bar is never refilled by a hit).
bool DropBar(const engine::Handle<engine::Image>& bar, const engine::Handle<engine::Image>& trail, float fill) {
    engine::Image* image = bar.Get();
    // A missing bar reports true, so SetHp still goes on to the boss bar.
    if (!image) return true;
    if (image->FillAmount() == 0.0f) return false;
    image->SetFillAmount(fill);
    if (engine::Image* behind = trail.Get()) {
        engine::Handle<engine::Image> target = behind;
        engine::Tweens::Value(
            [target] { return target ? target->FillAmount() : 0.0f; },
            [target](float value) {
                if (engine::Image* t = target.Get()) t->SetFillAmount(value);
            },
            fill, UIStageInfo::TrailDuration, behind)
            ->SetDelay(UIStageInfo::TrailDelay)
            .SetEase(engine::Ease::OutQuad);
    }
    return true;
}

} // namespace

void UIStageInfo::InitStage(int stage, engine::SpritePtr icon) {
    if (engine::Image* image = _icon.Get()) image->SetSprite(std::move(icon));
    ComponentExtension::SetActive(_btnWaitBossChallenge, SaveData::instance()->BossChallenge == 1);
    for (const auto* bar : {&_normalMonHp, &_bossMonHp, &_normalMonHpSub, &_bossMonHpSub, &_bossTimer}) Fill(*bar, 1.0f);
    _isBoss = false;

    const eSceneState state = SceneState();
    // The boss scene shows its own count plus one instead of `stage`: a GetBossStage() of 4 is
    // shown as 5.
    const int shownStage = state == eSceneState::Boss ? SaveData::instance()->GetBossStage() + 1 : stage;
    if (engine::Text* text = _textStage.Get()) text->SetText(std::to_string(shownStage));

    _curTime = 0.0f;
    Fill(_timeGage, 1.0f);

    // These two scenes count as a boss fight at any stage number and return before the frames and
    // banners below are touched.
    if (state == eSceneState::Boss || state == eSceneState::Zentile) {
        _isBoss = true;
        return;
    }
    ComponentExtension::SetActive(_common, false);
    ComponentExtension::SetActive(_boss, false);
    // Hundreds are tested first because they are also multiples of ten: 200 shows _lastBossCome,
    // 30 shows _bossCome, and 31 is a common stage.
    if (stage % 100 == 0) {
        ComponentExtension::SetActive(_lastBossCome, true);
        _isBoss = true;
        ComponentExtension::SetActive(_boss, true);
    } else if (stage % 10 != 0) {
        ComponentExtension::SetActive(_common, true);
    } else {
        ComponentExtension::SetActive(_bossCome, true);
        _isBoss = true;
        ComponentExtension::SetActive(_boss, true);
    }
}

// Both pairs of bars get the same fill, 30 of 120 giving 0.25, so maxHp must be above zero. An
// empty normal bar ends the call before the boss bar is touched.
void UIStageInfo::SetHp(float curHp, float maxHp) {
    const float fill = curHp / maxHp;
    if (!DropBar(_normalMonHp, _normalMonHpSub, fill)) return;
    DropBar(_bossMonHp, _bossMonHpSub, fill);
}

void UIStageInfo::OnChallenge() {
    SaveData* save = SaveData::instance();
    // Only a parked player goes forward; otherwise this would skip a stage.
    if (save->BossChallenge != 1) return;
    save->SetBossChallenge(false);
    if (GameManager* gm = GameManager::instance()) gm->LoadMonster();
}

void UIStageInfo::OnGiveUp() {
    // Only while a boss clock runs against a living boss; a second press would retreat again.
    const GameManager* gm = GameManager::instance();
    if (!_isBoss || !gm || gm->CurMonsterHp() <= 0) return;
    // Clearing _isBoss stops the boss clock and makes another press return above until InitStage
    // sets it again.
    _isBoss = false;
    ComponentExtension::SetActive(_bossLoss, true);
    ParkBelowBoss();
}

void UIStageInfo::StartMerge() {
    _isZentile = true;
    _curTime = 0.0f;
}

void UIStageInfo::BossStageFail() {
    if (UICommonPopup* popup = UICommonPopup::instance())
        popup->ShowOKPopup(GameDataManager::instance()->GetStringData("Dialogue_Boss_Lose"), "", [] { BossTrip::ReturnToMain(); },
                           false);
}

// Each call runs _zentileRoundResult, and with it the payout, so it belongs at the end of a round,
// once.
void UIStageInfo::ZentileEnd() {
    ShowOkThenMain(_zentileRoundResult ? _zentileRoundResult() : "얼마얼마 점수를 얻어 몇 젬 얻었어 축하해!!");
}

void UIStageInfo::Update() {
    const float dt = engine::Time::DeltaTime();
    if (_isZentile)
        UpdateRound(dt);
    else
        UpdateBossClock(dt);
    // After 15 seconds 0.75 of the gauge is left. The clamp covers the last frame, which can take
    // _curTime past 60.
    if (engine::Image* gauge = _timeGage.Get()) gauge->SetFillAmount(std::clamp(1.0f - _curTime / MAX_CLEAR_TIME, 0.0f, 1.0f));
}

void UIStageInfo::UpdateRound(float dt) {
    _curTime += dt;
    if (_curTime < MAX_CLEAR_TIME) return;
    engine::AudioController::Play("BossWin");
    ZentileEnd();
    _isZentile = false;
}

void UIStageInfo::UpdateBossClock(float dt) {
    const GameManager* gm = GameManager::instance();
    // A dead boss stops the clock: a kill just before the end is not lost.
    if (!_isBoss || !gm || gm->CurMonsterHp() <= 0) return;
    _curTime += dt;
    if (_curTime >= MAX_CLEAR_TIME) OnBossClockExpired();
}

// UpdateBossClock has checked the manager before calling, so `gm` is used without a test. The boss
// scene sets IsBossStageEnd and waits BossLossPopupDelay before the popup; elsewhere the retreat
// follows at once.
void UIStageInfo::OnBossClockExpired() {
    GameManager* gm = GameManager::instance();
    _isBoss = false;
    ComponentExtension::SetActive(_bossLoss, true);
    if (gm->CurSceneState() == eSceneState::Boss) {
        gm->IsBossStageEnd = true;
        engine::AudioController::Play("BossLose");
        RunAfter(BossLossPopupDelay, [this] { BossStageFail(); });
        return;
    }
    ParkBelowBoss();
}

// The flag set here is the one OnChallenge requires and InitStage shows the retry button for.
void UIStageInfo::ParkBelowBoss() {
    SaveData::instance()->SetBossChallenge(true);
    if (GameManager* gm = GameManager::instance()) gm->LoadMonster();
}

} // namespace game
