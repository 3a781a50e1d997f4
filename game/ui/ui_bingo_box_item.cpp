/*
 * Fills one box of the popup and opens it once. SetContent closes the box, clears what the last
 * showing left and decides between gems and weapon; OnBtnClick later reveals the one that was
 * chosen. `IsBtnClick` records the opening and is what the popup reads to learn whether this box
 * is done.
 */
#include "game/ui/ui_bingo_box_item.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/game_manager.h"
#include "game/data/game_data_manager.h"
#include "game/frame/util_string.h"
#include "game/merge/board_save.h"

namespace game {
namespace {

void Hide(const engine::Handle<engine::GameObject>& handle) {
    if (engine::GameObject* object = handle.Get()) {
        object->SetActive(false);
        // The scale is reset too, so that Reveal's tween can grow the object again at the next
        // opening.
        object->SetLocalScale(engine::Vec3{});
    }
}

void Reveal(const engine::Handle<engine::GameObject>& handle) {
    if (engine::GameObject* object = handle.Get()) {
        object->SetActive(true);
        engine::Tweens::Scale(object, engine::Vec3::One(), UIBingoBoxItem::kRevealSeconds);
    }
}

} // namespace

void UIBingoBoxItem::SetContent(int slot) {
    if (engine::GameObject* box = _box.Get()) box->SetActive(true);
    Hide(_pet);
    Hide(_gem);
    if (engine::Image* image = _imageBox.Get()) image->SetColor(engine::Color::White());
    IsBtnClick = false;
    _isGem = slot == BoardSave::kGemSlot;
    // An empty slot sets `data` to null, so the weapon of the previous box does not linger.
    data = slot > 0 ? GameDataManager::instance()->GetWeaponData(slot) : nullptr;
    engine::Text* lv = _lv.Get();
    if (lv) lv->SetText("");
    if (!data) return;
    if (engine::Image* icon = _imagePet.Get()) icon->SetSprite(data->Weapon_Icon_Image);
    if (lv) lv->SetText(Util_String::Format("Lv. {0}", {std::to_string(data->Level)}));
}

void UIBingoBoxItem::OnBtnClick() {
    // The popup's OK calls this on boxes the player has already tapped as well; without the guard
    // their gem pickup would play twice.
    if (IsBtnClick) return;
    IsBtnClick = true;
    if (engine::GameObject* box = _box.Get()) box->SetActive(false);
    if (_isGem) {
        // The gems were paid with the box; this is their pickup.
        Reveal(_gem);
        if (GameManager* battle = GameManager::instance()) battle->PlayGetGem(kGemIcons);
    } else {
        Reveal(_pet);
    }
}

} // namespace game
