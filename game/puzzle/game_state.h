#pragma once
namespace game::Zentile {

enum class GameState : int { Prepare = 0, Playing = 1, Paused = 2, PreGameOver = 3, GameOver = 4 };

// "MainZentile" plays one-minute rounds that return to "Main"; "MergeGame" is free play with
// its own best score, returning to the logo scene.
enum class PlayMode { Round, FreePlay };

} // namespace game::Zentile
