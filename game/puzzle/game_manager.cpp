/*
 * Runs one puzzle scene from preparation to game over. Awake builds the counters and the
 * leaderboard that the other methods dereference unchecked, and Start then resets the score and
 * prepares a game. State changes go through SetState, whose event makes GridItemManager build or
 * give up its board; an exhausted board comes back through GridOver and ends the game.
 */
#include "game/puzzle/game_manager.h"

#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "game/puzzle/grid_item_manager.h"
#include "game/puzzle/sound_manager.h"
#include "game/puzzle/ui_manager.h"

namespace game::Zentile {

std::string GameManager::ModeKey(std::string_view key) const {
    return (mode == PlayMode::FreePlay ? "MergeGame." : "") + std::string(key);
}

void GameManager::Awake() {
    // A second manager destroys itself before it builds or subscribes anything, and OnDestroy
    // skips it by the same comparison.
    if (_instance.Get() && _instance.Get() != this) {
        engine::Object::Destroy(this);
        return;
    }
    _instance = this;
    _score = std::make_unique<ScoreManager>(HighScoreKey());
    _maxNumber = std::make_unique<MaxNumberManager>();
    _powerups = std::make_unique<PowerupManager>(intialPowerUp);
    _coins = std::make_unique<CoinManager>(initialCoins);
    _leaderboard = std::make_unique<LocalLeaderboard>(ModeKey("ZENTILE_LEADERBOARD"));
    _backToMenu = UIManager::BackToMenu.Subscribe([this] { ProcessBackToMenu(); });
}

void GameManager::OnDestroy() {
    if (_instance.Get() != this) return;
    // The rest of the game keeps its own frame rate.
    if (_frameRateBefore > 0) engine::Time::SetTargetFrameRate(_frameRateBefore);
    UIManager::BackToMenu.Unsubscribe(_backToMenu);
    if (GridItemManager* grid = GridItemManager::Instance()) grid->GridOver.Unsubscribe(_gridOver);
}

void GameManager::Start() {
    if (GridItemManager* grid = GridItemManager::Instance()) _gridOver = grid->GridOver.Subscribe([this] { GridOverHandler(); });
    // Read before the next line overwrites it, because OnDestroy puts this rate back.
    _frameRateBefore = engine::Time::TargetFrameRate();
    engine::Time::SetTargetFrameRate(targetFrameRate);
    _score->Reset();
    PrepareGame();
}

void GameManager::SetState(GameState state) {
    // Setting the current state again raises no event. The first PrepareGame after a load is such
    // a case, as _gameState already begins as Prepare.
    if (state == _gameState) return;
    const GameState old = _gameState;
    // Stored before the event is raised, so listeners that call State() see the new value.
    _gameState = state;
    // A new game starts with no power-up selected.
    if (state == GameState::Playing && old != GameState::Paused) _powerups->SetType(PowerupType::None, true);
    GameStateChanged.Raise(state, old);
}

void GameManager::PrepareGame() {
    SetState(GameState::Prepare);
    if (isRestart) {
        isRestart = false;
        StartGame();
    }
}

void GameManager::StartGame() { SetState(GameState::Playing); }

void GameManager::GameOver() {
    if (SoundManager* sound = SoundManager::Instance()) {
        if (sound->HasBackgroundMusic()) sound->StopMusic();
        sound->PlaySound("gameOver");
    }
    SetState(GameState::GameOver);
    ++GameCount;
    _leaderboard->Report(_score->Score());
    // Levels count from 1 for the player.
    _newAchievements = AchievementUnlocker::Check(_score->Score(), _maxNumber->MaxNumber() + 1);
    _ratingDue = _rating.OnGameOver(canRate);
    GameEnded.Raise();
}

// Both flags are static and so outlive the reload: PrepareGame consumes isRestart, and
// GridItemManager::Awake consumes resetGame.
void GameManager::RestartGame(float delay) {
    isRestart = true;
    resetGame = true;
    RunAfter(delay, [] { engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName()); });
}

std::string GameManager::PayRound() {
    const int score = _score->Score();
    // Integer division drops the remainder: 57 points at 10 per coin pay 5 coins. A pointsPerCoin
    // of zero or less pays none.
    const int coins = pointsPerCoin > 0 ? score / pointsPerCoin : 0;
    // Nothing here records that a round was paid, so each call adds the coins again.
    _coins->AddCoins(coins);
    return std::to_string(score) + "점을 얻어 코인 " + std::to_string(coins) + "개를 받았어요. 축하해요!!";
}

} // namespace game::Zentile
