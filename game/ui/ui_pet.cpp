/*
 * Shows the pet book and the details of one weapon level. Opening it activates the root and then
 * runs Init, which draws the best weapon from the save and rebuilds the list from its top. Taps on
 * the list's rows come back from UIPetSlot through RefreshInfo.
 */
#include "game/ui/ui_pet.h"

#include <sstream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/util_string.h"
#include "game/save/save_data.h"
#include "game/ui/emotion.h"
#include "game/ui/popup_close.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_pet_slot.h"

namespace game {
namespace {

// A real number in general form (8, 0.497, 12.5).
std::string General(float value) {
    std::ostringstream out;
    // Default stream formatting drops trailing zeros, so 8 prints as "8", where std::to_string
    // would give "8.000000".
    out << value;
    return out.str();
}

} // namespace

void UIPet::ShowPopup() {
    if (engine::GameObject* root = ThisObj.Get()) root->SetActive(true);
    Init();
}

void UIPet::Init() {
    RefreshInfo(SaveData::instance()->myWeapon);
    if (engine::RecyclingListView* list = _scroll.Get()) {
        // The items per row must be the same MAX_SLOT that UIPetSlot uses to turn a row into
        // levels, or levels would be missing or rows left empty.
        list->SetRowCount(engine::RecyclingListView::RowsForItems(GameDataManager::instance()->MAX_WEAPON_COUNT(),
                                                                  UIPetSlot::MAX_SLOT));
        list->ScrollToTop();
        list->RefreshRows();
    }
}

void UIPet::RefreshInfo(int index) {
    const GameDataManager& data = *GameDataManager::instance();
    // A level not yet reached is refused before anything is drawn, so the previous details and
    // _weaponData stay as they were. A level without table data does the same, silently.
    if (index > SaveData::instance()->myWeapon) {
        if (UIManager* ui = UIManager::instance())
            ui->ShowDialog(data.GetStringData("Dialogue_PetBook_DisalbePetTouch"), Emotion::SAD, nullptr);
        return;
    }
    const WeaponData* weapon = data.GetWeaponData(index);
    if (!weapon) return;
    _weaponData = weapon;
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(weapon->Weapon_Icon_Image);
    if (engine::Text* grade = _grade.Get()) grade->SetText(Util_String::Format("Lv. {0}", {std::to_string(weapon->Level)}));
    if (engine::Text* name = _name.Get()) name->SetText(data.GetStringData(weapon->Weapon_Name_StringID));
    if (engine::Text* damage = _textDmg.Get())
        damage->SetText(Util_String::Format(
            "{0} ~ {1}", {General(weapon->Weapon_MagicCasting_MinDmg), General(weapon->Weapon_MagicCasting_MaxDmg)}));
    if (engine::Text* speed = _atkSpeed.Get()) speed->SetText(General(weapon->Weapon_MagicCasting_CastingSpeed));
}

void UIPet::Tutorial() {
    if (UIManager* ui = UIManager::instance()) ui->TutorialMyRoom();
}

void UIPet::Close() { PopupClose::Run(*this, ThisObj.Get()); }

} // namespace game
