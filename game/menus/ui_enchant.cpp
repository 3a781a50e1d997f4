/*
 * Switches between the enchant pages and keeps the visible rows current. SetEnableMenu toggles the
 * page objects, then has SetItem find each row through GetItem and redraw it.
 */
#include "game/menus/ui_enchant.h"

#include "engine/core/game_object.h"
#include "game/battle/sprite_animation.h"
#include "game/menus/ui_enchant_item.h"

namespace game {

void UIEnchant::SetEnableMenu(int index) {
    _curMenu = static_cast<eUIEnchant>(index);
    for (int page = 0; page < kPageCount; ++page) {
        // An index outside the range matches no page, so every page and title is hidden.
        if (engine::GameObject* menu = _menu[static_cast<std::size_t>(page)].Get()) menu->SetActive(page == index);
        if (engine::GameObject* title = _title[static_cast<std::size_t>(page)].Get()) title->SetActive(page == index);
    }
    if (index < 0 || index >= kPageCount) return;
    // A page's rows are the first three kinds of its block of six.
    const int first = index * 6;
    for (int row = 0; row < 3; ++row) SetItem(first + row);
}

UIEnchantItem* UIEnchant::GetItem(int type) const {
    for (const auto& page : _menu) {
        engine::GameObject* menu = page.Get();
        if (!menu) continue;
        for (UIEnchantItem* item : menu->GetComponentsInChildren<UIEnchantItem>(true))
            if (static_cast<int>(item->Type) == type) return item;
    }
    return nullptr;
}

void UIEnchant::SetItem(int e) {
    if (UIEnchantItem* item = GetItem(e)) item->Redraw();
}

void UIEnchant::PlayEffect(eUIEnchant page) {
    // The page value is the array index, so this order must follow eUIEnchant, and page must be
    // one of its values.
    const engine::Handle<SpriteAnimation>* effects[] = {&NormalEffect, &SpecialEffect, &RandomEffect, &MercenaryEffect};
    if (SpriteAnimation* effect = effects[static_cast<int>(page)]->Get()) effect->Play();
}

} // namespace game
