/*
 * Fills the popup from the weapon data of the level and holds one action until OnCancel takes it.
 */
#include "game/ui/ui_level_up_popup.h"

#include <string>
#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/util_string.h"
#include "game/ui/popup_close.h"

namespace game {

void UILevelUpPopup::Show(int level, std::function<void()> action) {
    const GameDataManager& data = *GameDataManager::instance();
    if (engine::GameObject* root = _thisObj.Get()) root->SetActive(true);
    if (engine::Text* info = _info.Get())
        info->SetText(Util_String::Format(data.GetStringData("Character_Levelup_Text"), {std::to_string(level)}));
    // For a level without weapon data, the name and icon keep what they showed before.
    if (const WeaponData* weapon = data.GetWeaponData(level)) {
        if (engine::Text* name = _name.Get()) name->SetText(data.GetStringData(weapon->Weapon_Name_StringID));
        if (engine::Image* icon = _icon.Get()) icon->SetSprite(weapon->Weapon_Icon_Image);
    }
    // Replaces an action still waiting from an earlier Show, which then never runs.
    _action = std::move(action);
}

void UILevelUpPopup::OnCancel() {
    // Forgotten before it runs, so a second dismissal (or a new Show inside it) is clean.
    std::function<void()> action = std::exchange(_action, nullptr);
    if (action) action();
    Close();
}

// Does not itself run `_action`; only OnCancel does.
void UILevelUpPopup::Close() { PopupClose::Run(*this, _thisObj.Get()); }

} // namespace game
