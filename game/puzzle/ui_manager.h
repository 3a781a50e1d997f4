/*
 * Holds the handles the scene fills in, the handlers its buttons call, and the private reactions
 * to the game's signals. The handles must be wired before Start, which writes the first values
 * through them. Apart from the widgets, the state kept here is small: the menu switch, a refresh
 * counter, three timers and the subscription ids.
 */
#pragma once
// The puzzle scene's interface: the start, game and game-over views, score, best score and
// level, the power-up buttons with their count and notices, the in-game menu with the sound
// switches, coins and the daily reward, the local leaderboard, achievements, sharing and
// rating. It only shows state and forwards the buttons.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math_types.h"
#include "engine/core/routine.h"
#include "game/puzzle/powerup_type.h"
#include "game/puzzle/signal.h"

namespace engine {
class GameObject;
class Image;
class Text;
}

namespace game::Zentile {

// The fixed underlying type lets GameState be passed by value here without including its
// definition, which must use int as well.
enum class GameState : int;

class UIManager : public engine::Component {
public:
    static constexpr float kNotEnoughEnergySeconds = 5;
    static constexpr float kToastSeconds = 2.5f;

    static UIManager* Instance() { return _instance.Get(); }

    // Static, so it is shared by all instances and outlives the scene; a subscriber that goes away
    // has to unsubscribe itself.
    static inline Signal<> BackToMenu;

    // Wired by the scene.
    engine::Handle<engine::GameObject> header, newBestScore, playBtn, startEffect, skillGroup;
    engine::Handle<engine::GameObject> startView, gameOverView, menuInGame;
    engine::Handle<engine::GameObject> powerupNotificationBoard, ScrambleNoti, swapNoti, destroyNoti, notEnoughEnergyNoti;
    engine::Handle<engine::GameObject> shareUI, rateButton, achievementsPanel, toast;
    engine::Handle<engine::Text> score, bestScore, maxNumber, bestMaxNumber, powerUpText, coinsText, dailyRewardText;
    engine::Handle<engine::Text> gameOverScore, leaderboardText, gameOverLeaderboardText, shareMessage, achievementsText, soundLabel, musicLabel, toastText;
    engine::Handle<engine::Image> destroyPowerupButton, swapPowerupButton, scramblePowerupButton;
    engine::Color powerupButtonNormalColor = engine::Color::White();
    engine::Color powerupButtonHighlightColor{1, 0.85f, 0.3f, 1};
    engine::Handle<engine::GameObject> rewardEffectParent;
    // Instantiated under rewardEffectParent at a merge; without a RewardEffectController on the
    // result, no points are shown.
    std::string rewardEffectTemplate;
    std::string storeUrl; // the rating button shows only with one

    // Buttons.
    void StartGame();
    void RestartGame();
    void NewGameHandler();
    void BackMenuHandler();
    void ClickSettingInGameButton();
    // These give the scene handlers without arguments, and all three go through UsePowerup.
    void UseDestroyCell() { UsePowerup(PowerupType::DestroyCell); }
    void UseSwapCells() { UsePowerup(PowerupType::SwapCells); }
    void UseScramble() { UsePowerup(PowerupType::Scramble); }
    void ToggleSound();
    void ToggleMusic();
    void ButtonClickSound();
    void GrabDailyReward();
    void ShowAchievementsUI();
    void HideAchievementsUI();
    void ShareBoard();
    void HideShareUI();
    void RateApp();

    void ShowNotEnoughEnergyNotif();
    void HidePowerUpNotiBoard();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UsePowerup(PowerupType type);
    void GameManager_GameStateChanged(GameState newState);
    void OnScoreUpdated(int value);
    void OnMaxNumberScoreUpdated(int value);
    void OnPowerupChanged(PowerupType newType);
    void OnPowerUpdate(int count);
    void OnMerged(engine::Vec3 world, int points, bool powerUp);
    void OnGameEnded();
    void ShowToast(std::string message);
    void Reset();
    void ShowStartUI();
    void ShowGameUI();
    void ShowGameOverUI();
    void ShowNotice(const engine::Handle<engine::GameObject>& notice);
    void RefreshSoundLabels();
    void RefreshLeaderboard();
    void RefreshCoins(int coins);

    // True while the in-game menu is open; ClickSettingInGameButton copies it to the game's pause
    // flag.
    bool _isPressedSettingBtn = false;
    // Seconds left until the daily reward text is redrawn; 0 or less means the next Update.
    float _dailyRefresh = 0;
    // Hides the notice board after an energy shortage. Like the two timers below, it is stopped
    // before a new one takes its place.
    engine::RoutineHandle _hideNotice;
    engine::RoutineHandle _showGameOver;
    engine::RoutineHandle _hideToast;
    // Slots: 0 game state, 1 score, 2 level, 3 selected power-up, 4 energy, 5 coins, 6 merge, 7
    // game end, 8 best level, 9 best score. A new subscription needs a larger array and a matching
    // line in OnDestroy.
    int _subscriptions[10] = {};
    static inline engine::Handle<UIManager> _instance;
};

} // namespace game::Zentile
