/*
 * Runs the costume inventory from opening to the confirmed exit. A tab button sets eTab and
 * redraws through RefreshItem with an action that the row holding the current selection calls
 * back, which fills the selected record and switches the information button. Costumes tried on
 * change the current selection in the save data; Close compares it with the Before values and asks
 * if they differ, and Leave stores it.
 */
#include "game/menus/ui_my_room_inventory_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/string_extension.h"
#include "game/menus/costume_purchase.h"
#include "game/menus/ui_item_info_popup.h"
#include "game/menus/ui_item_slot.h"
#include "game/menus/ui_my_room.h"
#include "game/save/save_data.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

// Indexed by the same number as _tab, so both must keep the order of eInventoryTab.
constexpr const char* kTabKeys[] = {"MyRoom_ClothHairPopup_Icon_Cloth", "MyRoom_ClothHairPopup_Icon_Hair"};

} // namespace

void UIMyRoomInventoryPopup::Init() {
    gameObject()->SetActive(true);
    if (SaveData* save = SaveData::instance()) save->InitClothHairInventory();
    OnTab01();
}

void UIMyRoomInventoryPopup::OnTab01() {
    // Must be set before the redraw: the action reads eTab while the rows are drawn, and with the
    // old tab it would look the number up in the wrong table.
    eTab = eInventoryTab::Cloth;
    RefreshItem(static_cast<int>(eTab), SelectAction());
}

void UIMyRoomInventoryPopup::OnTab02() {
    eTab = eInventoryTab::Hair;
    RefreshItem(static_cast<int>(eTab), SelectAction());
}

std::function<void(int)> UIMyRoomInventoryPopup::SelectAction() {
    // Holds a handle instead of a bare pointer, so a call after the popup is gone does nothing.
    return [self = engine::Handle<UIMyRoomInventoryPopup>(this)](int n) {
        UIMyRoomInventoryPopup* popup = self.Get();
        const GameDataManager* data = GameDataManager::instance();
        if (!popup || !data) return;
        if (popup->eTab == eInventoryTab::Cloth)
            popup->CurClothData = data->GetClothData(n);
        else
            popup->CurHairData = data->GetHairData(n);
        popup->SetInfoButBtn(CostumePurchase::IsOwned(popup->eTab, n));
    };
}

void UIMyRoomInventoryPopup::RefreshItem(int tab, const std::function<void(int)>& action) {
    const GameDataManager* data = GameDataManager::instance();
    for (int t = 0; t < static_cast<int>(_tab.size()); ++t) {
        const InventoryTab& inventory = _tab[static_cast<std::size_t>(t)];
        const bool shown = t == tab;
        if (engine::Image* back = inventory.BackImage.Get()) back->SetSprite(shown ? _spriteTabSelect : _spriteTabNoSelect);
        if (engine::Text* name = inventory.Name.Get()) {
            // Without the tables the key itself serves as the label.
            const std::string text = data ? data->GetStringData(kTabKeys[t]) : kTabKeys[t];
            name->SetText(shown ? StringExtension::SetBlack(text) : StringExtension::SetGray(text));
        }
        // Switched before the list is tested below, so a list beneath this object is drawn when it
        // has just been shown and skipped when it has just been hidden.
        if (engine::GameObject* content = inventory.Obj.Get()) content->SetActive(shown);
        engine::GameObject* list = inventory.SlotViewList.Get();
        if (!list || !list->ActiveInHierarchy()) continue;
        for (UIItemSlot* row : list->GetComponentsInChildren<UIItemSlot>(true)) {
            if (t == static_cast<int>(eInventoryTab::Cloth))
                row->RefreshCloth(action);
            else
                row->RefreshHair(action);
        }
    }
}

void UIMyRoomInventoryPopup::OnInfoPopup() {
    // A tab without a selected record opens nothing.
    if (eTab == eInventoryTab::Hair && CurHairData) OnInfoPopup(*CurHairData);
    if (eTab == eInventoryTab::Cloth && CurClothData) OnInfoPopup(*CurClothData);
}

void UIMyRoomInventoryPopup::OnInfoPopup(const ClothData& data) {
    // A record is shown only while its own tab is open, so the information popup and the visible
    // list agree.
    if (eTab != eInventoryTab::Cloth) return;
    if (UIItemInfoPopup* info = _infoPopup.Get()) info->Show(data, this);
}

void UIMyRoomInventoryPopup::OnInfoPopup(const HairData& data) {
    if (eTab != eInventoryTab::Hair) return;
    if (UIItemInfoPopup* info = _infoPopup.Get()) info->Show(data, this);
}

void UIMyRoomInventoryPopup::SetInfoButBtn(bool info) {
    if (engine::GameObject* button = _infoBtn.Get()) button->SetActive(info);
}

void UIMyRoomInventoryPopup::Close() {
    const SaveData* save = SaveData::instance();
    if (!save) return;
    // With Before at cloth 0, hair 2, a current cloth 3 leads to the question; going back to cloth
    // 0 closes without one.
    if (save->CurrentSelectCloth == save->BeforeSelectCloth && save->CurrentSelectHair == save->BeforeSelectHair) {
        Leave();
        return;
    }
    UIManager* ui = UIManager::instance();
    const GameDataManager* data = GameDataManager::instance();
    if (!ui || !data) return;
    // The popup stays open while the question is shown; Leave runs from the callback.
    ui->ShowSelectDialog(data->GetStringData("MyRoom_ClothHairPopup_Choice_NoticeText"), Emotion::BASE,
                         [self = engine::Handle<UIMyRoomInventoryPopup>(this)] {
                             if (UIMyRoomInventoryPopup* popup = self.Get()) popup->Leave();
                         });
}

void UIMyRoomInventoryPopup::Leave() {
    SaveData* save = SaveData::instance();
    if (!save) return;
    // The costume tried on is confirmed: store it, so a restart wears it too.
    const int cloth = save->CurrentSelectCloth;
    // Both numbers are read before the batch starts, so storing the cloth cannot influence which
    // hair is stored.
    const int hair = save->CurrentSelectHair;
    (void)save->Batch("WearCostume", [&] {
        // Cloth and hair go into one batch because they form one costume. Its result is not used:
        // the popup closes either way.
        save->SaveCurrentCloth(cloth);
        save->SaveCurrentHair(hair);
        return true;
    });
    // Follows the batch, so the inventory state is set up again after the costume has been handed
    // over for storing.
    save->InitClothHairInventory();
    // The room reads the current selection for its portrait and recomputes its mark, which
    // purchases made here may have changed.
    if (UIMyRoom* room = _myRoom.Get()) room->Init();
    gameObject()->SetActive(false);
}

} // namespace game
