#pragma once
// One weapon look of the look list.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace game {

class UISlotInWeaponItem : public engine::Component {
public:
    int Index = 0; // 0-based: the look of weapon level Index + 1
    engine::Handle<engine::GameObject> Select;
    engine::Handle<engine::Image> BackImage;
    engine::Handle<engine::Image> IconImage;
};

} // namespace game
