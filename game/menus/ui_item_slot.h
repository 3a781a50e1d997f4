#pragma once
// One row of an inventory tab: four slots, slot i of row r showing costume r x 4 + i.
#include <array>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/menus/e_inventory_tab.h"

namespace game {

class UIMyRoomInventoryPopup;
class UISlotInItem;

class UIItemSlot : public engine::Component {
public:
    static constexpr int MAX_SLOT = 4;

    // The list shows this row for row `index`: it redraws its tab without action.
    void Reload(int index);
    // Draws the four slots; `action` (may be empty) gets the number of the tab's current
    // selection when that slot is drawn.
    void RefreshCloth(const std::function<void(int)>& action) { Draw(eInventoryTab::Cloth, action); }
    void RefreshHair(const std::function<void(int)>& action) { Draw(eInventoryTab::Hair, action); }
    void OnClick1() { SetBtn(0); }
    void OnClick2() { SetBtn(1); }
    void OnClick3() { SetBtn(2); }
    void OnClick4() { SetBtn(3); }
    // A tap on slot `slot`: an owned costume is worn at once, another one is shown in the
    // information popup.
    void SetBtn(int slot);

    int Row() const { return _row; }

    std::string spriteBackBuyItem;
    std::string spriteBackNoBuyItem;
    eInventoryTab Tab = eInventoryTab::Cloth;
    std::array<engine::Handle<UISlotInItem>, MAX_SLOT> arrItem;
    engine::Handle<UIMyRoomInventoryPopup> Parent;

private:
    void Draw(eInventoryTab tab, const std::function<void(int)>& action);

    int _row = 0;
};

} // namespace game
