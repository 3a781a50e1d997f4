#pragma once
// One slot of the costume list: costume `index` of the list's menu (hair or cloth), its look on
// the `item` picture over a background that tells whether the player owns it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/data/e_item_type.h"

namespace engine {
class Image;
}

namespace game {

class UIShopMenu;

class UIShopSlotItem : public engine::Component {
public:
    // The button: selects the slot, only while it shows a look.
    void OnSelect();
    // Shows costume `index` of `menu` (owned or not); a number without a costume shows nothing.
    void Draw(eItemType menu);

    // Scene wiring.
    int index = 0;
    engine::Handle<UIShopMenu> parent;
    std::string spriteGet;
    std::string spriteNotGet;
    engine::Handle<engine::Image> backGround;
    engine::Handle<engine::Image> item;

protected:
    void Start() override;
};

} // namespace game
