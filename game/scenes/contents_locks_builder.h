#pragma once
// Scene data of the main scene's content locks: which content each of the eight kinds covers,
// at which stage it opens and how the character announces it. The battle controller uncovers
// them at scene start and announces them as their stages are cleared. Call while the scene is built.
#include <array>

#include "game/ui/e_lock_contents.h"

namespace engine {
class GameObject;
}

namespace game {

class GameManager;
class UIContentsUnLock;

class ContentsLocksBuilder {
public:
    // Where each lock sits: the object it covers (its cover fills it and takes its taps).
    struct Targets {
        engine::GameObject* enchantTab = nullptr;
        engine::GameObject* mercenaryTab = nullptr;
        engine::GameObject* myRoomTab = nullptr;
        // The enchant menu, whose special, random and mercenary pages get a lock badge each.
        engine::GameObject* enchantMenu = nullptr;
        engine::GameObject* bossButtonPlace = nullptr;
        engine::GameObject* questButtonPlace = nullptr;
    };
    using Locks = std::array<UIContentsUnLock*, 8>;

    // The unlock stage of a kind; the mercenary tab opens with the first mercenary.
    static int UnlockStage(eLockContents kind);
    // Builds the locks and lists them in the battle controller, in eLockContents order.
    static Locks Build(const Targets& targets, GameManager& battle);
};

} // namespace game
