/*
 * Shows the material of one slot and plays its collection. Fill puts the icon in, a click runs
 * GetItem, and StartGetTween plays the tween whose end calls CompleteGetItem, which empties the
 * slot and may start the next MakeMaterial. _isFill and _IsTweening guard this path, so a click on
 * an empty slot or during the tween collects nothing more.
 */
#include "game/ui/ui_work_item.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/data/game_data_manager.h"
#include "game/ui/ui_create_material.h"

namespace game {
namespace {

// The open effect blinks off for this long before it shows again.
constexpr float kEffectBlink = 0.01f;

} // namespace

void UIWorkItem::Start() {
    engine::GameObject* self = gameObject();
    if (engine::GameObject* image = self->FindChild("Image")) {
        _icon = image->GetComponent<engine::Image>();
        _tween = image->GetComponent<engine::TweenAnimation>();
        // The listeners hold a handle, so a click or a tween end after this item is gone does
        // nothing.
        const engine::Handle<UIWorkItem> handle = this;
        if (auto* button = image->GetComponent<engine::Button>())
            button->OnClick().AddListener([handle] {
                if (UIWorkItem* item = handle.Get()) item->GetItem();
            });
        if (engine::TweenAnimation* tween = _tween.Get())
            tween->AddCompleteListener([handle] {
                if (UIWorkItem* item = handle.Get()) item->CompleteGetItem();
            });
    }
    _openEffect = self->FindChild("MagicCasting");
    _bingoEffect = self->FindChild("BingoEffect");
    _objBingoBack = self->FindChild("BingoBack");
    if (engine::Image* icon = _icon.Get()) icon->gameObject()->SetActive(_isFill);
}

void UIWorkItem::Fill(int materialIndex) {
    _createMaterialIndex = materialIndex;
    _isFill = true;
    const MaterialData* material = GameDataManager::instance()->GetMaterialData(materialIndex);
    if (engine::Image* icon = _icon.Get()) {
        if (material) icon->SetSprite(material->IconPath);
        icon->gameObject()->SetActive(true);
    }
}

void UIWorkItem::GetItem() {
    StartGetTween(_isBingo, false);
    engine::GameObject* effect = _openEffect.Get();
    if (!effect) return;
    if (effect->ActiveSelf()) {
        // An effect that is already showing is switched off first, so that InvokeEffect can
        // activate it afresh after kEffectBlink.
        effect->SetActive(false);
        RunAfter(kEffectBlink, [this] { InvokeEffect(); });
    } else {
        effect->SetActive(true);
    }
}

void UIWorkItem::StartGetTween(bool isBingo, bool) {
    if (!_isFill || _IsTweening) return;
    if (engine::GameObject* effect = _bingoEffect.Get(); effect && isBingo) effect->SetActive(true);
    // Set before the tween step: without a tween CompleteGetItem runs at once and clears the flag,
    // and setting it afterwards would leave the slot blocked.
    _IsTweening = true;
    if (engine::TweenAnimation* tween = _tween.Get()) tween->Restart();
    else CompleteGetItem();
    if (UICreateMaterial* work = UICreateMaterial::instance()) work->RefreshPipe();
}

void UIWorkItem::CompleteGetItem() {
    if (!_isFill) return;
    // Rewinding takes the icon back to the tween's start, ready for the next Fill.
    if (engine::TweenAnimation* tween = _tween.Get()) tween->Rewind();
    if (engine::Image* icon = _icon.Get()) icon->gameObject()->SetActive(false);
    if (engine::GameObject* back = _objBingoBack.Get()) back->SetActive(false);
    _isFill = false;
    _isBingoBack = false;
    _IsTweening = false;
    // The slot's own flags are cleared by now, so work started from here finds it empty.
    if (UICreateMaterial* work = UICreateMaterial::instance(); work && !work->IsWorking() && work->IsBlankInventory())
        work->MakeMaterial();
}

void UIWorkItem::InvokeEffect() {
    if (engine::GameObject* effect = _openEffect.Get()) effect->SetActive(true);
}

} // namespace game
