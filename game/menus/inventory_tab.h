#pragma once
// One tab of the dressing room's inventory: its content, its list rows and its button.
#include "engine/core/handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

struct InventoryTab {
    engine::Handle<engine::GameObject> Obj;
    engine::Handle<engine::GameObject> SlotViewList; // children: the rows (UIItemSlot)
    engine::Handle<engine::Image> BackImage;
    engine::Handle<engine::Text> Name;
};

} // namespace game
