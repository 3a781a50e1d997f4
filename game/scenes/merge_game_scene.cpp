/*
 * Builds the shared Zentile scene in its free-play mode.
 */
#include "game/scenes/merge_game_scene.h"

#include "game/scenes/zentile_scene.h"

namespace game {

void MergeGameScene::Build() { ZentileScene::Build(Zentile::PlayMode::FreePlay); }

} // namespace game
