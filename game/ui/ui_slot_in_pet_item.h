#pragma once
// One weapon level of the pet book.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GreyscaleEffect;
class Image;
class Text;
} // namespace engine

namespace game {

class UIPet;

class UISlotInPetItem : public engine::Component {
public:
    int Index = 0; // weapon level
    engine::Handle<UIPet> Parent;
    engine::Handle<engine::Image> BackImage;
    engine::Handle<engine::Image> IconImage;
    engine::Handle<engine::GreyscaleEffect> IconEffect;
    engine::Handle<engine::Text> TextLv;
};

} // namespace game
