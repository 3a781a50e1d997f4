/*
 * Keeps the costume's number and look, then puts sprite and ownership tint on the picture; without
 * a picture only the stored values change.
 */
#include "game/shop/ui_spin_item.h"

#include <utility>

#include "engine/ui/image.h"

namespace game {

void UISpinItem::Show(int itemIndex, std::string sprite, bool isGet) {
    _itemIndex = itemIndex;
    _sprite = std::move(sprite);
    if (engine::Image* renderer = _renderer.Get()) renderer->SetSprite(_sprite);
    SetColor(isGet);
}

void UISpinItem::SetColor(bool isGet) {
    if (engine::Image* renderer = _renderer.Get()) renderer->SetColor(isGet ? engine::Color::White() : kNotOwned);
}

} // namespace game
