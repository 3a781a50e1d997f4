#pragma once
// The costume list of the shop: the hair or the cloth looks, owned ones bright, the others
// greyed. A slot that shows a look can be selected, which brings up the buy button. Costumes are
// sold in My Room only: the button buys nothing here and takes the player there.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/data/e_item_type.h"

namespace engine {
class Text;
}

namespace game {

class UIShopSlotItem;

class UIShopMenu : public engine::Component {
public:
    void OnMenuHair();
    void OnMenuCloth();
    // Remembers the slot, shows the buy button and clears the texts.
    void SelectButton(int index);
    // Buys nothing (My Room sells the costumes): opens My Room, or tells at which stage it opens.
    void OnBuy();
    // Hides the list.
    void OnClose();

    // Scene wiring.
    engine::Handle<engine::GameObject> _btnBuy;
    eItemType curMenu = eItemType::HAIR;
    engine::Handle<engine::Text> _selectPriceTextItem;
    engine::Handle<engine::Text> _selectTextItem;
    std::vector<engine::Handle<UIShopSlotItem>> slot;
    int curSelectIndex = 0;

protected:
    void OnEnable() override;

private:
    // Nothing selected, then every slot drawn for `menu`.
    void ShowMenu(eItemType menu);
    void ClearTexts();
};

} // namespace game
