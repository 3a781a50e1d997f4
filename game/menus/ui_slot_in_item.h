#pragma once
// One slot of an inventory row: a costume's icon on its owned or not-owned background, the
// selection frame, the level it needs and the affordable mark.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class UIMyRoomInventoryPopup;

class UISlotInItem : public engine::Component {
public:
    int Index = 0; // the costume number shown
    engine::Handle<UIMyRoomInventoryPopup> Parent;
    engine::Handle<engine::GameObject> Select;
    engine::Handle<engine::Image> BackImage;
    engine::Handle<engine::Image> IconImage;
    engine::Handle<engine::Text> UnLockCondition;
    engine::Handle<engine::GameObject> NotiMark;
};

} // namespace game
