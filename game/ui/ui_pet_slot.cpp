/*
 * Fills one row of the pet book's list and forwards taps to the book. Rows are recycled, so
 * RefreshPet sets both the shown and the hidden, the grey and the coloured state each time; the
 * Index it writes is what SetBtn later passes to RefreshInfo.
 */
#include "game/ui/ui_pet_slot.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/greyscale_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/util_string.h"
#include "game/save/save_data.h"
#include "game/ui/ui_pet.h"
#include "game/ui/ui_slot_in_pet_item.h"

namespace game {
namespace {

constexpr engine::Color kNotReached{0.4f, 0.4f, 0.4f, 1};

} // namespace

void UIPetSlot::Reload(engine::RecyclingListView&, int index) { RefreshPet(index); }

void UIPetSlot::RefreshPet(int row) {
    const GameDataManager& data = *GameDataManager::instance();
    const int best = SaveData::instance()->myWeapon;
    for (int i = 0; i < MAX_SLOT; ++i) {
        UISlotInPetItem* slot = arrItem[i].Get();
        if (!slot) continue;
        // Levels count from 1, rows and cells from 0: row 2, cell 3 is 2 * 4 + 3 + 1 = 12.
        const int level = row * MAX_SLOT + i + 1;
        const WeaponData* weapon = data.GetWeaponData(level);
        // The last row can run past the end of the table; its spare cells are hidden here and
        // shown again on reuse.
        slot->gameObject()->SetActive(weapon != nullptr);
        if (!weapon) continue;
        slot->Index = level;
        const bool reached = level <= best;
        if (engine::Image* icon = slot->IconImage.Get()) {
            icon->SetSprite(weapon->Weapon_Icon_Image);
            icon->SetColor(reached ? engine::Color::White() : kNotReached);
        }
        if (engine::GreyscaleEffect* effect = slot->IconEffect.Get()) effect->SetEnabled(!reached);
        if (engine::Text* lv = slot->TextLv.Get()) lv->SetText(Util_String::Format("Lv. {0}", {std::to_string(level)}));
    }
}

void UIPetSlot::SetBtn(int slot) {
    UISlotInPetItem* item = slot >= 0 && slot < MAX_SLOT ? arrItem[slot].Get() : nullptr;
    // A hidden cell may still carry the Index of an earlier row, so its taps are ignored.
    if (!item || !item->gameObject()->ActiveSelf()) return;
    if (UIPet* book = item->Parent.Get()) book->RefreshInfo(item->Index);
}

} // namespace game
