/*
 * Connects the puzzle's signals to the scene's labels and views, and its buttons to the game.
 * Awake subscribes to the game manager's signals and Start to the grid's, then Start fills the
 * labels with current values, since the signals report only later changes. From then on a state
 * change selects the view, while score, energy and coin signals refresh single labels. Notices,
 * toasts and the delayed game-over view run on stoppable timers, so a newer event can cancel an
 * older timer.
 */
#include "game/puzzle/ui_manager.h"

#include <cstdio>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frame/platform_services.h"
#include "game/puzzle/achievement_unlocker.h"
#include "game/puzzle/game_manager.h"
#include "game/puzzle/grid_item_manager.h"
#include "game/puzzle/puzzle_prefs.h"
#include "game/puzzle/reward_effect_controller.h"
#include "game/puzzle/sound_manager.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_stage_info.h"

namespace game::Zentile {

namespace {

// A handle with no live object is skipped, so callers need no check for a view or label that is
// not wired.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const engine::Handle<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void Play(std::string_view sound) {
    if (SoundManager* player = SoundManager::Instance()) player->PlaySound(sound);
}

// Dereferences without a check, so the GameManager must exist before this is called; Update and
// OnDestroy, which may run without one, test Instance() first.
GameManager& Gm() { return *GameManager::Instance(); }

// Drops the fraction of a second: 3725.9 becomes 3725 and prints as 1:02:05. The largest int
// prints as 596523:14:07, which fits the 16 characters.
std::string Countdown(double seconds) {
    const int total = static_cast<int>(seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", total / 3600, total / 60 % 60, total % 60);
    return text;
}

} // namespace

void UIManager::Awake() {
    _instance = this;
    engine::Time::SetTimeScale(1); // the main game's speed-up stays in the main game
    GameManager& gm = Gm();
    // The handlers capture this, so the ids are kept for OnDestroy to unsubscribe. A slot's index
    // must be the same in both places; slot 6 is filled in Start.
    _subscriptions[0] = GameManager::GameStateChanged.Subscribe([this](GameState n, GameState) { GameManager_GameStateChanged(n); });
    _subscriptions[1] = gm.Score().ScoreUpdated.Subscribe([this](int v) { OnScoreUpdated(v); });
    _subscriptions[2] = gm.MaxNumber().MaxNumberUpdated.Subscribe([this](int v) { OnMaxNumberScoreUpdated(v); });
    _subscriptions[3] = gm.Powerups().PowerupChanged.Subscribe([this](PowerupType n, PowerupType) { OnPowerupChanged(n); });
    _subscriptions[4] = gm.Powerups().PowerUpsUpdated.Subscribe([this](int v) { OnPowerUpdate(v); });
    _subscriptions[5] = gm.Coins().CoinsUpdated.Subscribe([this](int v) { RefreshCoins(v); });
    _subscriptions[7] = gm.GameEnded.Subscribe([this] { OnGameEnded(); });
    _subscriptions[9] = gm.Score().HighscoreUpdated.Subscribe([this](int v) { SetText(bestScore, "최고 " + std::to_string(v)); });
    // Levels are stored from 0 and shown from 1, so a stored 4 reads as level 5.
    _subscriptions[8] = gm.MaxNumber().HighMaxNumberUpdated.Subscribe([this](int v) { SetText(bestMaxNumber, "최고 레벨 " + std::to_string(v + 1)); });
}

void UIManager::OnDestroy() {
    // This signal is static and can be reached without a GameManager; those below belong to the
    // manager's own objects, hence the check between them.
    GameManager::GameStateChanged.Unsubscribe(_subscriptions[0]);
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->Score().ScoreUpdated.Unsubscribe(_subscriptions[1]);
    gm->MaxNumber().MaxNumberUpdated.Unsubscribe(_subscriptions[2]);
    gm->Powerups().PowerupChanged.Unsubscribe(_subscriptions[3]);
    gm->Powerups().PowerUpsUpdated.Unsubscribe(_subscriptions[4]);
    gm->Coins().CoinsUpdated.Unsubscribe(_subscriptions[5]);
    gm->GameEnded.Unsubscribe(_subscriptions[7]);
    gm->MaxNumber().HighMaxNumberUpdated.Unsubscribe(_subscriptions[8]);
    gm->Score().HighscoreUpdated.Unsubscribe(_subscriptions[9]);
    // If Start found no grid, slot 6 is still 0. Signal ids begin at 1, so unsubscribing 0 removes
    // nothing.
    if (GridItemManager* grid = GridItemManager::Instance()) grid->Merged.Unsubscribe(_subscriptions[6]);
}

void UIManager::Start() {
    if (GridItemManager* grid = GridItemManager::Instance())
        _subscriptions[6] = grid->Merged.Subscribe([this](engine::Vec3 at, int points, bool powerUp) { OnMerged(at, points, powerUp); });
    // Reset hides the header that ShowStartUI then shows, so the two must run in this order.
    Reset();
    ShowStartUI();
    // Fills the best score label as well as the current one.
    OnScoreUpdated(Gm().Score().Score());
    SetText(bestMaxNumber, "최고 레벨 " + std::to_string(Gm().MaxNumber().HighMaxNumber() + 1));
    RefreshCoins(Gm().Coins().Coins());
    RefreshSoundLabels();
    RefreshLeaderboard();
    Show(rateButton, !storeUrl.empty());
    if (Gm().mode == PlayMode::Round)
        if (UIStageInfo* round = UIStageInfo::Instance()) round->StartMerge();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic("background");
}

void UIManager::Update() {
    // The daily reward's button counts down to the next reward, refreshed twice a second.
    static constexpr const char* kReady = "보상 받기";
    // Unscaled time keeps the label's pace independent of the time scale. The counter starts at 0
    // and GrabDailyReward sets it back to 0, so in both cases the next frame refreshes the label
    // at once.
    _dailyRefresh -= engine::Time::UnscaledDeltaTime();
    if (_dailyRefresh > 0) return;
    _dailyRefresh = 0.5f;
    if (engine::Text* text = dailyRewardText.Get()) {
        const double left = GameManager::Instance() ? Gm().DailyReward().TimeUntilReward() : 0;
        text->SetText(left <= 0 ? kReady : Countdown(left));
    }
}

void UIManager::Reset() {
    Show(startEffect, false);
    Show(skillGroup, false);
    Show(header, false);
    Show(newBestScore, false);
    Show(powerupNotificationBoard, false);
    Show(gameOverView, false);
    Show(menuInGame, false);
    Show(shareUI, false);
    Show(achievementsPanel, false);
    Show(playBtn, true);
}

void UIManager::ShowStartUI() {
    Show(header, true);
    Show(playBtn, true);
    Show(startView, true);
    Show(gameOverView, false);
    Show(skillGroup, false);
    Show(powerupNotificationBoard, false);
    RefreshLeaderboard();
}

void UIManager::ShowGameUI() {
    // The energy label is otherwise written only when PowerUpsUpdated is raised, so it is brought
    // up to date before the buttons appear.
    OnPowerUpdate(Gm().Powerups().PowerUps());
    Show(header, true);
    Show(playBtn, false);
    Show(startView, false);
    Show(gameOverView, false);
    Show(skillGroup, true);
    Show(startEffect, true);
}

void UIManager::OnGameEnded() {
    for (const Achievement& a : Gm().NewAchievements()) {
        Play("unlock");
        ShowToast("업적 달성: " + a.title);
    }
    // Achievements are announced whether or not a rating is due; only the question depends on it.
    if (!Gm().RatingDue()) return;
    if (UICommonPopup* popup = UICommonPopup::instance())
        popup->ShowYesOrNoPopup("게임이 즐거우셨나요?\n스토어에서 평가해 주세요!", "평가하기", "나중에", [this] { RateApp(); }, false);
}

void UIManager::ShowGameOverUI() {
    Show(header, true);
    Show(newBestScore, Gm().Score().HasNewHighScore());
    Show(playBtn, false);
    Show(skillGroup, false);
    Show(powerupNotificationBoard, false);
    SetText(gameOverScore, std::to_string(Gm().Score().Score()) + "점");
    RefreshLeaderboard();
    Show(gameOverView, true);
}

// Switches the view for the new state. Game over waits a second before its view covers the board;
// Paused and PreGameOver leave the current view as it is.
void UIManager::GameManager_GameStateChanged(GameState newState) {
    // Without this, a game restarted within that second would have the game-over view open on top
    // of it.
    _showGameOver.Stop();
    switch (newState) {
    case GameState::Prepare: ShowStartUI(); break;
    case GameState::Playing: ShowGameUI(); break;
    case GameState::GameOver: _showGameOver = RunAfter(1, [this] { ShowGameOverUI(); }); break;
    case GameState::Paused:
    case GameState::PreGameOver: break;
    }
}

void UIManager::OnScoreUpdated(int value) {
    SetText(score, std::to_string(value));
    // Reads the best score before a record set by this same update is stored; the HighscoreUpdated
    // handler then corrects the label.
    SetText(bestScore, "최고 " + std::to_string(Gm().Score().HighScore()));
}

void UIManager::OnMaxNumberScoreUpdated(int value) {
    // Levels count from 1 on screen.
    SetText(maxNumber, "레벨 " + std::to_string(value + 1));
}

// Highlights the button of the selected power-up and returns the others to the normal colour. None
// matches no button, so all three go back to normal and the notices close.
void UIManager::OnPowerupChanged(PowerupType newType) {
    const auto tint = [&](const engine::Handle<engine::Image>& button, PowerupType type) {
        if (engine::Image* image = button.Get()) image->SetColor(newType == type ? powerupButtonHighlightColor : powerupButtonNormalColor);
    };
    tint(destroyPowerupButton, PowerupType::DestroyCell);
    tint(swapPowerupButton, PowerupType::SwapCells);
    tint(scramblePowerupButton, PowerupType::Scramble);
    if (newType == PowerupType::None) HidePowerUpNotiBoard();
}

void UIManager::OnPowerUpdate(int count) { SetText(powerUpText, "에너지 " + std::to_string(count)); }

void UIManager::RefreshCoins(int coins) { SetText(coinsText, std::to_string(coins)); }

void UIManager::OnMerged(engine::Vec3 world, int points, bool powerUp) {
    engine::GameObject* effect = engine::Templates::Instantiate(rewardEffectTemplate, rewardEffectParent.Get());
    RewardEffectController* controller = effect ? effect->GetComponent<RewardEffectController>() : nullptr;
    if (!controller) return;
    const engine::Camera* camera = engine::Camera::Main();
    // The world position is projected to the screen because the effect lives in the interface; its
    // depth is dropped to 0 in the call below. Without a main camera the world position is used
    // unchanged.
    const engine::Vec3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    controller->SetRewardUI({screen.x, screen.y, 0}, points, powerUp);
}

void UIManager::StartGame() {
    ButtonClickSound();
    Gm().StartGame();
}

void UIManager::RestartGame() {
    ButtonClickSound();
    Gm().RestartGame(0.2f);
}

// Unlike RestartGame, this also sets the new-game preference and clears the highest tile and
// level. The restart comes last, so it runs with those values already in place.
void UIManager::NewGameHandler() {
    ButtonClickSound();
    PuzzlePrefs::SetInt(GridItemManager::kNewGameKey, 1);
    if (GridItemManager* grid = GridItemManager::Instance()) grid->Grid().SetCurrentMaxID(0);
    Gm().MaxNumber().UpdateMaxNumber(0);
    ++GameManager::GameCount;
    Gm().RestartGame(0);
}

void UIManager::BackMenuHandler() {
    ButtonClickSound();
    // Closing the in-game menu through its own toggle also clears isPaused, so the pause does not
    // outlast the menu when BackToMenu is raised.
    if (_isPressedSettingBtn) ClickSettingInGameButton();
    if (BackToMenu.HasSubscribers()) BackToMenu.Raise();
    ++GameManager::GameCount;
}

// One flag drives both the menu and the pause, which keeps them in step: the first press opens and
// pauses, the second closes and resumes.
void UIManager::ClickSettingInGameButton() {
    _isPressedSettingBtn = !_isPressedSettingBtn;
    Show(menuInGame, _isPressedSettingBtn);
    Gm().isPaused = _isPressedSettingBtn;
}

// Shared by the three power-up buttons. The click sounds even when the press is then ignored
// because there is no grid or the board takes no input.
void UIManager::UsePowerup(PowerupType type) {
    ButtonClickSound();
    GridItemManager* grid = GridItemManager::Instance();
    if (!grid || !grid->canPlayGame()) return;
    switch (grid->UsePowerup(type)) {
    // Returns early because the shortage has a notice of its own, which the general notice below
    // would replace.
    case SelectResult::NotEnoughEnergy: ShowNotEnoughEnergyNotif(); return;
    case SelectResult::Deselected:
    case SelectResult::Selected: break;
    }
    // A second press deselects; the notice shows again all the same.
    ShowNotice(type == PowerupType::DestroyCell ? destroyNoti : type == PowerupType::SwapCells ? swapNoti : ScrambleNoti);
}

void UIManager::ShowNotice(const engine::Handle<engine::GameObject>& notice) {
    // A timer left from an energy shortage would otherwise close this notice too soon.
    _hideNotice.Stop();
    Show(powerupNotificationBoard, true);
    // Compares addresses, not contents: the argument must be one of these four members. A copy of
    // a handle would match none, and the board would open with no notice on it.
    for (const auto* each : {&ScrambleNoti, &swapNoti, &destroyNoti, &notEnoughEnergyNoti}) Show(*each, each == &notice);
}

void UIManager::ShowNotEnoughEnergyNotif() {
    Play("dragFailed");
    ShowNotice(notEnoughEnergyNoti);
    // Started after ShowNotice, which stops the timer held in _hideNotice. The power-up notices
    // have no timer and stay until the selection returns to None or another notice replaces them.
    _hideNotice = RunAfter(kNotEnoughEnergySeconds, [this] { HidePowerUpNotiBoard(); });
}

// A pending _hideNotice is left running; it would only hide the same objects again, and ShowNotice
// stops it before opening anything.
void UIManager::HidePowerUpNotiBoard() {
    Show(powerupNotificationBoard, false);
    for (const auto* each : {&ScrambleNoti, &swapNoti, &destroyNoti, &notEnoughEnergyNoti}) Show(*each, false);
}

void UIManager::ToggleSound() {
    // Toggled before the click, so the click is heard when sound is switched on and silent when it
    // is switched off.
    if (SoundManager* sound = SoundManager::Instance()) sound->ToggleMute();
    ButtonClickSound();
    RefreshSoundLabels();
}

void UIManager::ToggleMusic() {
    ButtonClickSound();
    if (SoundManager* sound = SoundManager::Instance()) sound->ToggleMusic();
    RefreshSoundLabels();
}

void UIManager::RefreshSoundLabels() {
    const SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    SetText(soundLabel, sound->IsMuted() ? "효과음 끔" : "효과음 켬");
    SetText(musicLabel, sound->IsMusicOff() ? "음악 끔" : "음악 켬");
}

void UIManager::ButtonClickSound() { Play("button"); }

void UIManager::GrabDailyReward() {
    // Makes the next Update redraw the button's text instead of waiting out the half second.
    _dailyRefresh = 0;
    if (const auto paid = Gm().DailyReward().GrabDailyReward(Gm().Coins())) {
        Play("rewarded");
        ShowToast("코인 " + std::to_string(*paid) + "개를 받았어요!");
    } else {
        Play("dragFailed");
        ShowToast("아직 보상을 받을 수 없어요");
    }
}

void UIManager::ShowToast(std::string message) {
    // Stops the earlier toast's timer, so a toast shown 2 s after another stays for its full 2.5 s
    // instead of vanishing after 0.5 s.
    _hideToast.Stop();
    SetText(toastText, std::move(message));
    Show(toast, true);
    _hideToast = RunAfter(kToastSeconds, [this] { Show(toast, false); });
}

void UIManager::RefreshLeaderboard() {
    std::string lines;
    const auto scores = Gm().Leaderboard().Scores();
    // Ranks count from 1 in the order the scores arrive: 300 and 120 give the lines "1.  300점" and
    // "2.  120점". The same text goes to the start view's list and the game-over view's list.
    for (std::size_t i = 0; i < scores.size(); ++i) lines += std::to_string(i + 1) + ".  " + std::to_string(scores[i]) + "점\n";
    if (lines.empty()) lines = "아직 기록이 없어요";
    SetText(leaderboardText, lines);
    SetText(gameOverLeaderboardText, lines);
}

void UIManager::ShowAchievementsUI() {
    ButtonClickSound();
    std::string lines;
    for (const Achievement& a : AchievementUnlocker::All())
        lines += (AchievementUnlocker::IsUnlocked(a) ? "[달성] " : "[    ] ") + a.title + "\n";
    SetText(achievementsText, lines);
    Show(achievementsPanel, true);
}

void UIManager::HideAchievementsUI() {
    ButtonClickSound();
    Show(achievementsPanel, false);
}

void UIManager::ShareBoard() {
    ButtonClickSound();
    // Whole seconds name the file, so two captures within the same second get the same name.
    const long long stamp = engine::Clock::Now().Microseconds() / 1000000;
    const std::filesystem::path file = engine::Paths::DataDir() / ("zentile_" + std::to_string(stamp) + ".png");
    // Drawn before the share view opens, so the picture is the board and its score.
    const engine::Status written = engine::RenderSystem::CaptureScreen(file);
    // The share view opens after a failed capture too, because it is where the reason is shown.
    SetText(shareMessage, written ? "보드 사진을 저장했어요:\n" + file.string() : "사진을 저장하지 못했어요: " + written.Message());
    Show(shareUI, true);
}

void UIManager::HideShareUI() {
    ButtonClickSound();
    Show(shareUI, false);
}

void UIManager::RateApp() {
    ButtonClickSound();
    // The rating popup also leads here, so the check is needed even though Start hides the button
    // when there is no address.
    if (storeUrl.empty()) return;
    if (engine::Status opened = PlatformServices::Instance().Browser().OpenUrl(storeUrl); !opened)
        engine::Log::Warning("Store page not opened: " + opened.Message());
}

} // namespace game::Zentile
