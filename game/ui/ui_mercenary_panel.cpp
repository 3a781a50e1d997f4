/*
 * Lets the player pick a mercenary from a list and raise its level. Init and Select set CurSelect
 * and pass it to ShowSelected, which turns a MercenaryOffer into the figure, the texts and the
 * currency button. Both level-up entries go through LevelUp, which reads a new offer for CurSelect
 * rather than relying on what is on screen. Gold is spent at once and gems after a confirmation;
 * the result then goes to Resolve, which redraws or tells the player what is lacking.
 */
#include "game/ui/ui_mercenary_panel.h"

#include <optional>

#include "engine/audio/audio_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/text.h"
#include "game/battle/sprite_animation.h"
#include "game/data/game_data_manager.h"
#include "game/data/mercenary_resource_data.h"
#include "game/frame/util_string.h"
#include "game/menus/mercenary_offer.h"
#include "game/menus/mercenary_purchase.h"
#include "game/menus/ui_mercenary_item.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

void Say(std::string_view key) {
    if (UIManager* ui = UIManager::instance()) ui->ShowDialog(GameDataManager::Localized(key), Emotion::BASE, nullptr);
}

} // namespace

// Looked up again on each call; without a list the result is empty and the loops over it do
// nothing.
std::vector<UIMercenaryItem*> UIMercenaryPanel::Rows() const {
    engine::GameObject* list = _transListMercenary.Get();
    return list ? list->GetComponentsInChildren<UIMercenaryItem>(true) : std::vector<UIMercenaryItem*>{};
}

void UIMercenaryPanel::Init() {
    AllNotSelect();
    // If no row is Gladiator01, CurSelect and the figure stay as they were and no row is selected.
    for (UIMercenaryItem* row : Rows()) {
        if (row->MercenaryType() != eMercenary::Gladiator01) continue;
        row->SetSelect(true);
        CurSelect = eMercenary::Gladiator01;
        ShowSelected(CurSelect);
        break;
    }
    RefreshAllUi();
}

void UIMercenaryPanel::AllNotSelect() {
    for (UIMercenaryItem* row : Rows()) row->SetSelect(false);
}

void UIMercenaryPanel::LoadUiMercenary(const std::string& path) {
    engine::GameObject* createPos = _createPos.Get();
    if (!createPos) return;
    for (std::size_t i = 0; i < createPos->ChildCount(); ++i) engine::Object::Destroy(createPos->Child(i));
    if (engine::GameObject* figure = engine::Templates::Instantiate(path, createPos)) {
        figure->SetLocalPosition({0, 0, 0});
        figure->SetLocalScale({1, 1, 1});
    }
}

void UIMercenaryPanel::RefreshUi(const std::string& name, const std::string& lv, const std::string& atk,
                                 const std::string& price, bool goldType) {
    if (engine::Text* title = _title.Get()) title->SetText(name);
    for (const auto& text : _arrPrice)
        if (engine::Text* label = text.Get()) label->SetText(price);
    if (engine::Text* level = _level.Get()) level->SetText(lv);
    if (engine::Text* attack = _textAttack.Get()) attack->SetText(atk);
    // The two buttons are opposites, so an offer not priced in gold shows the gem button.
    if (engine::GameObject* gold = _btnGold.Get()) gold->SetActive(goldType);
    if (engine::GameObject* gem = _btnGem.Get()) gem->SetActive(!goldType);
}

void UIMercenaryPanel::RefreshAllUi() {
    for (UIMercenaryItem* row : Rows()) row->Refresh();
}

void UIMercenaryPanel::Select(UIMercenaryItem& row) {
    AllNotSelect();
    CurSelect = row.MercenaryType();
    row.SetSelect(true);
    ShowSelected(CurSelect);
}

void UIMercenaryPanel::ShowSelected(eMercenary kind) {
    const std::optional<MercenaryOffer> offer = MercenaryOffer::Of(kind);
    // Without an offer the previous figure and texts stay.
    if (!offer) return;
    LoadUiMercenary(offer->resource->UiCharacter);
    RefreshUi(GameDataManager::Localized(offer->resource->Name), std::to_string(offer->level), std::to_string(offer->attack),
              std::to_string(offer->price), offer->isGold);
}

PurchaseResult UIMercenaryPanel::LevelUp() {
    const std::optional<MercenaryOffer> offer = MercenaryOffer::Of(CurSelect);
    if (!offer) return PurchaseResult::NoRecord;
    // Level 0 stops before the price is considered, so this button cannot raise a mercenary from 0
    // to 1.
    if (offer->level == 0) return PurchaseResult::NotAvailable;
    if (offer->isMax) {
        Say("MAX LEVEL");
        return PurchaseResult::AtMax;
    }
    if (offer->isGem) {
        if (UICommonPopup* popup = UICommonPopup::instance()) {
            const engine::Handle<UIMercenaryPanel> self(this);
            const eMercenary kind = CurSelect;
            popup->ShowYesOrNoPopup(
                Util_String::Format(GameDataManager::Localized("Gem_Enchant_Question"), {std::to_string(offer->price)}), "", "",
                [self, kind] {
                    // The purchase goes ahead even if the panel is gone by now; only the redraw
                    // and the message depend on it.
                    UIMercenaryPanel* panel = self.Get();
                    // The answer levels the mercenary that was asked about, even if the
                    // selection moved meanwhile.
                    const PurchaseResult result = MercenaryPurchase::LevelUp(kind);
                    if (panel) panel->Resolve(result);
                },
                false);
        }
        // The purchase is still undecided here, so this value is not the player's answer; the real
        // result reaches Resolve from the popup.
        return PurchaseResult::NotAvailable;
    }
    if (!offer->isGold) return PurchaseResult::NotAvailable;
    const PurchaseResult result = MercenaryPurchase::LevelUp(CurSelect);
    Resolve(result);
    return result;
}

bool UIMercenaryPanel::OnLevelUpRepeat() {
    const std::optional<MercenaryOffer> offer = MercenaryOffer::Of(CurSelect);
    // Tested before LevelUp so that holding the button cannot open the gem question.
    if (!offer || !offer->isGold) return false;
    return LevelUp() == PurchaseResult::Bought;
}

void UIMercenaryPanel::Resolve(PurchaseResult result) {
    switch (result) {
    case PurchaseResult::Bought:
        // Draws the current selection, which after a gem answer may be another mercenary than the
        // one levelled.
        ShowSelected(CurSelect);
        if (SpriteAnimation* effect = _effect.Get()) effect->Play();
        engine::AudioController::Play("Enchant_Level_Up");
        break;
    case PurchaseResult::GemLack:
        Say("MyRoom_ClothHairPopup_NoticeText_GemLack");
        break;
    case PurchaseResult::GoldLack:
        Say("MyRoom_ClothHairPopup_NoticeText_GoldLack");
        break;
    case PurchaseResult::AtMax:
        Say("MAX LEVEL");
        break;
    // NoRecord and NotAvailable change nothing and pass without a message.
    default:
        break;
    }
}

} // namespace game
