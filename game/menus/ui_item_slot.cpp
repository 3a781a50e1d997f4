/*
 * Draws one row of costumes and answers taps on it. Draw turns row and slot position into a
 * costume number, looks up its record, sets picture, tint and marks, and leaves the number in the
 * slot item, where SetBtn reads it back. The selection itself lives in the save data: SetBtn
 * changes it for an owned costume and has the inventory popup redraw, while a costume not owned
 * goes to the information popup.
 */
#include "game/menus/ui_item_slot.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/game_manager.h"
#include "game/data/game_data_manager.h"
#include "game/frame/string_extension.h"
#include "game/frame/util_string.h"
#include "game/menus/costume_purchase.h"
#include "game/menus/ui_my_room_inventory_popup.h"
#include "game/menus/ui_slot_in_item.h"
#include "game/save/save_data.h"

namespace game {
namespace {

// 128 / 255 is about 0.5 for the colours and for alpha, so an icon is both darkened and half
// transparent.
constexpr engine::Color kNotOwnedTint{128.0f / 255, 128.0f / 255, 128.0f / 255, 128.0f / 255};

int CurrentSelection(const SaveData& save, eInventoryTab tab) {
    return tab == eInventoryTab::Cloth ? save.CurrentSelectCloth : save.CurrentSelectHair;
}

} // namespace

void UIItemSlot::Reload(int index) {
    // Draw computes its numbers from _row, so the row must be set before the redraw.
    _row = index;
    // Tab has to match the list this row sits in: Reload and SetBtn go by it, while RefreshCloth
    // and RefreshHair draw a fixed tab.
    if (Tab == eInventoryTab::Cloth)
        RefreshCloth(nullptr);
    else
        RefreshHair(nullptr);
}

void UIItemSlot::Draw(eInventoryTab tab, const std::function<void(int)>& action) {
    const SaveData* save = SaveData::instance();
    const GameDataManager* data = GameDataManager::instance();
    if (!save || !data) return;
    for (int slot = 0; slot < MAX_SLOT; ++slot) {
        UISlotInItem* item = arrItem[static_cast<std::size_t>(slot)].Get();
        if (!item) continue;
        // Row 2, slot 3 gives 2 * 4 + 3 = 11.
        const int n = _row * MAX_SLOT + slot;
        // A row is drawn again for other numbers, so the mark of the previous costume is cleared
        // first and set again below if it applies.
        if (engine::GameObject* mark = item->NotiMark.Get()) mark->SetActive(false);
        const ItemData* record = CostumePurchase::Record(tab, n);
        // Numbers past the table (the last row's spare slots) are hidden in both tabs.
        if (!record) {
            item->gameObject()->SetActive(false);
            continue;
        }
        // A tap takes its number from here and does not compute it from the row again.
        item->Index = n;
        item->gameObject()->SetActive(true);
        const bool selected = n == CurrentSelection(*save, tab);
        if (engine::GameObject* frame = item->Select.Get()) frame->SetActive(selected);
        // Runs in the middle of drawing and only for the selected number; a row that does not
        // contain the selection leaves the action uncalled.
        if (action && selected) action(n);

        const bool owned = CostumePurchase::IsOwned(tab, n);
        if (engine::Image* icon = item->IconImage.Get()) {
            icon->SetSprite(record->IconPath);
            icon->SetColor(owned ? engine::Color::White() : kNotOwnedTint);
        }
        if (engine::Image* back = item->BackImage.Get()) back->SetSprite(owned ? spriteBackBuyItem : spriteBackNoBuyItem);
        // Equality is enough: 30 gems mark a price of 30 but not one of 31. Gold and level play no
        // part in this mark.
        if (!owned && save->GemCount() >= record->GetNeed_Gem)
            if (engine::GameObject* mark = item->NotiMark.Get()) mark->SetActive(true);
        if (engine::Text* level = item->UnLockCondition.Get()) {
            // With a required level of 5, level 4 shows the text and level 5 hides it; an owned
            // costume hides it at whatever level.
            const bool lacking = !owned && save->Level < record->EnableConditionLevel;
            level->gameObject()->SetActive(lacking);
            if (lacking)
                level->SetText(StringExtension::SetBlack(Util_String::Format(
                    data->GetStringData("MyRoom_ClothHairPopup_CharacterLevelCut"),
                    {std::to_string(record->EnableConditionLevel)})));
        }
    }
}

void UIItemSlot::SetBtn(int slot) {
    if (slot < 0 || slot >= MAX_SLOT) return;
    UISlotInItem* item = arrItem[static_cast<std::size_t>(slot)].Get();
    UIMyRoomInventoryPopup* parent = Parent.Get();
    SaveData* save = SaveData::instance();
    const GameDataManager* data = GameDataManager::instance();
    if (!item || !parent || !save || !data) return;
    const int n = item->Index;
    if (!CostumePurchase::IsOwned(Tab, n)) {
        if (Tab == eInventoryTab::Cloth) {
            if (const ClothData* cloth = data->GetClothData(n)) parent->OnInfoPopup(*cloth);
        } else if (const HairData* hair = data->GetHairData(n)) {
            parent->OnInfoPopup(*hair);
        }
        return;
    }
    // Tried on in memory; leaving the inventory confirms and stores it.
    if (Tab == eInventoryTab::Cloth) {
        // The save data and the popup's record change together, because the information button
        // opens the record while the frame is drawn from the save data.
        save->CurrentSelectCloth = n;
        parent->CurClothData = data->GetClothData(n);
    } else {
        save->CurrentSelectHair = n;
        parent->CurHairData = data->GetHairData(n);
    }
    // Both parts are passed, so changing the cloth keeps the selected hair and the other way
    // round.
    if (GameManager* battle = GameManager::instance())
        battle->ChangeCostume(save->CurrentSelectCloth, save->CurrentSelectHair, save->viewWeapon);
    parent->SetInfoButBtn(true);
    // The previous selection may be in another row, so the whole tab is redrawn to move the frame.
    parent->RefreshItem(static_cast<int>(Tab), nullptr);
}

} // namespace game
