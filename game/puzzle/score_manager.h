#pragma once
// The puzzle's score and best score. The best score is stored the moment it is beaten; the
// free-play mode keeps its own under another key.
#include <string>

#include "game/puzzle/signal.h"

namespace game::Zentile {

class ScoreManager {
public:
    static constexpr const char* kHighScoreKey = "HIGHSCORE";
    static constexpr const char* kCurrentScoreKey = "CurrentScore";

    explicit ScoreManager(std::string highScoreKey = kHighScoreKey) : _highScoreKey(std::move(highScoreKey)) { Reset(); }

    int Score() const { return _score; }
    int HighScore() const { return _highScore; }
    bool HasNewHighScore() const { return _hasNewHighScore; }

    void Reset();
    void AddScore(int amount) { UpdateScore(_score + amount); }
    void UpdateScore(int score);
    void UpdateHighScore(int value);
    int StoredCurrentScore() const;
    void SetStoredCurrentScore(int score);

    Signal<int> ScoreUpdated;
    Signal<int> HighscoreUpdated;

private:
    std::string _highScoreKey;
    int _score = 0;
    int _highScore = 0;
    bool _hasNewHighScore = false;
};

} // namespace game::Zentile
