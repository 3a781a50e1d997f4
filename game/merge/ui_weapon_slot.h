#pragma once
// A row of four weapon looks. A look can be chosen once the best weapon (myWeapon) has reached
// its level; the choice changes only how the hero's weapon looks, never the equipped weapon.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/recycling_list_view.h"

namespace game {

class UISlotInWeaponItem;

class UIWeaponSlot : public engine::Component, public engine::IRecyclingListRow {
public:
    static constexpr int MAX_SLOT = 4;

    void Reload(engine::RecyclingListView& view, int index) override;
    void RefreshWeapon();
    // Taps on slot 0 .. 3.
    void SetBtn(int slot);

    std::array<engine::Handle<UISlotInWeaponItem>, MAX_SLOT> arrItem;
    std::string spriteBackBuyItem;
    std::string spriteBackNoBuyItem;

private:
    int _row = 0;
    engine::Handle<engine::RecyclingListView> _list;
};

} // namespace game
