#pragma once
// The idle battle's objects for the main and the boss scene: the battlefield (character,
// monster spot, launch point, projectile pool, mercenary slots, reward point) and the battle's
// interface (stage display, damage numbers, hit effects, buff panel, level-up and mercenary
// popups). Call it while the scene is built (a scene builder, or inside a World::Batch), so
// every object is wired before any of them wakes. Monster templates, the mercenaries'
// behaviours and the stage locks over the menus are added by their own scene data.
#include "engine/core/handle.h"
#include "game/frame/scene_state.h"

namespace engine {
class GameObject;
}

namespace game {

class GameManager;
class MonsterFactory;
class UILevelUpPopup;
class UIMercenaryGetPopup;
class UIMyInfo;
class UIStageInfo;

struct BattleScene {
    GameManager* gameManager = nullptr;
    MonsterFactory* monsterFactory = nullptr;
    UIStageInfo* stageInfo = nullptr;
    UIMyInfo* myInfo = nullptr;
    UIMercenaryGetPopup* mercenaryGetPopup = nullptr;
    UILevelUpPopup* levelUpPopup = nullptr;
    engine::GameObject* battlefield = nullptr;
    engine::GameObject* canvas = nullptr;
};

BattleScene BuildBattleScene(eSceneState state);

} // namespace game
