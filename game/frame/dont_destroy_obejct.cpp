/*
 * Asks the engine, on waking, to keep the whole owning object across scene changes.
 */
#include "game/frame/dont_destroy_obejct.h"

namespace game {

void DontDestroyObejct::Awake() { engine::GameObject::DontDestroyOnLoad(gameObject()); }

} // namespace game
