/*
 * Cycles the monsters' sprites through a fixed number of looks by stage.
 */
#include "game/battle/monster_looks.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/art_paths.h"

namespace game {

// Subtracting 1 keeps stages 1 to 10 on look 0 and 11 to 20 on the next one.
int MonsterLooks::LookOf(int stage) {
    if (stage < 1) return 0;
    return (stage - 1) / kStagesPerLook % ArtPaths::kMonsterLooks;
}

// A null monster, or one without a "Body" child or its renderer, is left unchanged.
void MonsterLooks::Dress(engine::GameObject* monster, std::string_view name, int stage) {
    engine::GameObject* body = monster ? monster->FindChild("Body") : nullptr;
    auto* renderer = body ? body->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (renderer) renderer->SetSprite(ArtPaths::MonsterLookSprite(name, LookOf(stage)));
}

} // namespace game
