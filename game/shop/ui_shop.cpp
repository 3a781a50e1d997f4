/*
 * Shows one shop page and lights its tab, switching the others off in the same pass; an index
 * outside 0 .. 3 leaves no page shown.
 */
#include "game/shop/ui_shop.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace game {

void UIShop::Init(int index) {
    for (int i = 0; i < kTabCount; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        if (engine::Image* tab = _arrTabImage[at].Get()) tab->SetSprite(i == index ? _enableBtn : _disableBtn);
        if (engine::GameObject* page = _arrPanel[at].Get()) page->SetActive(i == index);
    }
}

} // namespace game
