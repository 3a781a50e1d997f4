/*
 * Switches the weapon menu between its two tabs. Both tab handlers go through Show, which records
 * the choice, swaps the tab sprites, activates one panel and deactivates the other, and redraws
 * the look list only when the looks tab opens.
 */
#include "game/merge/ui_weapon.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list_view.h"
#include "game/data/game_data_manager.h"
#include "game/merge/ui_weapon_slot.h"
#include "game/ui/ui_manager.h"

namespace game {

void UIWeapon::SelectPreveal() { Show(true); }

void UIWeapon::SelectViewWeapon() { Show(false); }

void UIWeapon::Tutorial() {
    if (UIManager* ui = UIManager::instance()) ui->TutorialWeapon();
}

// Each widget handle is checked on its own, so a menu wired without one of them still switches the
// rest.
void UIWeapon::Show(bool preveal) {
    IsPreveal = preveal;
    if (engine::Image* tab = _imagePreveal.Get()) tab->SetSprite(preveal ? _tapSelect : _tapNotSelect);
    if (engine::Image* tab = _imageWeaponSelect.Get()) tab->SetSprite(preveal ? _tapNotSelect : _tapSelect);
    if (engine::GameObject* panel = _panelPreveal.Get()) panel->SetActive(preveal);
    if (engine::GameObject* panel = _panelWeaponSelect.Get()) panel->SetActive(!preveal);
    engine::RecyclingListView* list = _lookList.Get();
    if (preveal || !list) return;
    // Drawn from the player state each time the tab opens (the best weapon may have risen).
    list->SetRowCount(engine::RecyclingListView::RowsForItems(GameDataManager::instance()->MAX_WEAPON_COUNT(),
                                                              UIWeaponSlot::MAX_SLOT));
    list->RefreshRows();
}

} // namespace game
