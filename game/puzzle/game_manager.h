#pragma once
// The puzzle scene's controller: its state and the state event, start, game over, restart and
// back to the start view, and the owner of the scene's score, level, energy and coin counters.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/puzzle/achievement_unlocker.h"
#include "game/puzzle/coin_manager.h"
#include "game/puzzle/daily_reward_controller.h"
#include "game/puzzle/game_state.h"
#include "game/puzzle/local_leaderboard.h"
#include "game/puzzle/max_number_manager.h"
#include "game/puzzle/rating_requester.h"
#include "game/puzzle/powerup_manager.h"
#include "game/puzzle/score_manager.h"
#include "game/puzzle/signal.h"

namespace game::Zentile {

class GameManager : public engine::Component {
public:
    static GameManager* Instance() { return _instance.Get(); }

    // Class-wide, as every part of the scene listens before the manager exists.
    static inline Signal<GameState, GameState> GameStateChanged; // new, old
    static inline bool isRestart = false;
    static inline bool resetGame = false;
    static inline int GameCount = 0;

    // Set by the scene.
    PlayMode mode = PlayMode::Round;
    int targetFrameRate = 30;
    int intialPowerUp = 3;
    int initialCoins = 0;
    // A store page exists, so the rating question may be asked.
    bool canRate = false;
    // The round's coins: one for every this many points.
    int pointsPerCoin = 10;
    bool isPaused = false;

    GameState State() const { return _gameState; }
    void SetState(GameState state);

    ScoreManager& Score() { return *_score; }
    MaxNumberManager& MaxNumber() { return *_maxNumber; }
    PowerupManager& Powerups() { return *_powerups; }
    CoinManager& Coins() { return *_coins; }
    DailyRewardController& DailyReward() { return _dailyReward; }
    LocalLeaderboard& Leaderboard() { return *_leaderboard; }
    // Unlocked by the game that just ended.
    const std::vector<Achievement>& NewAchievements() const { return _newAchievements; }
    // The game that just ended made the rating question due.
    bool RatingDue() const { return _ratingDue; }
    // The free-play mode keeps its best score and its leaderboard apart.
    std::string HighScoreKey() const { return ModeKey(ScoreManager::kHighScoreKey); }
    std::string ModeKey(std::string_view key) const;

    void PrepareGame();
    void StartGame();
    void GameOver();
    // Reloads the scene after `delay` seconds; it starts straight into a new game.
    void RestartGame(float delay);
    void ProcessBackToMenu() { PrepareGame(); }
    void GridOverHandler() { GameOver(); }
    // Pays the round's coins for the current score; the popup's text says what was paid.
    std::string PayRound();

    Signal<> GameEnded; // after the state became GameOver

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    GameState _gameState = GameState::Prepare;
    std::unique_ptr<ScoreManager> _score;
    std::unique_ptr<MaxNumberManager> _maxNumber;
    std::unique_ptr<PowerupManager> _powerups;
    std::unique_ptr<CoinManager> _coins;
    std::unique_ptr<LocalLeaderboard> _leaderboard;
    DailyRewardController _dailyReward;
    std::vector<Achievement> _newAchievements;
    RatingRequester _rating;
    bool _ratingDue = false;
    int _frameRateBefore = 0;
    int _backToMenu = 0;
    int _gridOver = 0;
    static inline engine::Handle<GameManager> _instance;
};

} // namespace game::Zentile
