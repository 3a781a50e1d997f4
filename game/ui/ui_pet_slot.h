#pragma once
// A row of four weapon levels in the pet book's recycling list; greyed until reached.
#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/recycling_list_view.h"

namespace game {

class UISlotInPetItem;

class UIPetSlot : public engine::Component, public engine::IRecyclingListRow {
public:
    static constexpr int MAX_SLOT = 4;

    void Reload(engine::RecyclingListView& view, int index) override;
    void RefreshPet(int row);
    // Taps on slot 0 .. 3.
    void SetBtn(int slot);

    std::array<engine::Handle<UISlotInPetItem>, MAX_SLOT> arrItem;
};

} // namespace game
