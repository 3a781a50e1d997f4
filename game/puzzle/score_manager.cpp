/*
 * Tracks the current score and announces its changes; the best score only rises until Reset
 * reloads the stored one.
 */
#include "game/puzzle/score_manager.h"

#include "game/puzzle/puzzle_prefs.h"

namespace game::Zentile {

void ScoreManager::Reset() {
    _score = 0;
    _highScore = PuzzlePrefs::GetInt(_highScoreKey, 0);
    _hasNewHighScore = false;
}

void ScoreManager::UpdateScore(int score) {
    _score = score;
    // Raised before the best score changes: with a best of 100 and a new score of 110, handlers
    // still read HighScore() as 100, then HighscoreUpdated brings 110.
    ScoreUpdated.Raise(_score);
    if (_score > _highScore) {
        UpdateHighScore(_score);
        _hasNewHighScore = true;
    } else {
        _hasNewHighScore = false;
    }
}

void ScoreManager::UpdateHighScore(int value) {
    if (value <= _highScore) return;
    _highScore = value;
    PuzzlePrefs::SetInt(_highScoreKey, value);
    HighscoreUpdated.Raise(value);
}

int ScoreManager::StoredCurrentScore() const { return PuzzlePrefs::GetInt(kCurrentScoreKey, 0); }

void ScoreManager::SetStoredCurrentScore(int score) { PuzzlePrefs::SetInt(kCurrentScoreKey, score); }

} // namespace game::Zentile
