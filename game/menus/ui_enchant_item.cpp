/*
 * Draws one enchant row and turns a press into a purchase. Redraw feeds a fresh offer to the long
 * Refresh, which writes the labels. Attempt buys a gold row at once, while a gem row waits for the
 * popup; both end in Resolve. After a success, Resolve calls the short Refresh, which reopens the
 * page and so redraws its rows.
 */
#include "game/menus/ui_enchant_item.h"

#include <optional>

#include "engine/audio/audio_controller.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "game/data/enchant_data.h"
#include "game/data/game_data_manager.h"
#include "game/frame/component_extension.h"
#include "game/frame/util_string.h"
#include "game/menus/enchant_offer.h"
#include "game/menus/enchant_purchase.h"
#include "game/menus/menu_format.h"
#include "game/menus/ui_enchant.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_quest_popup.h"
#include "game/ui/ui_toast_popup.h"

namespace game {
namespace {

constexpr int kQuestEnchantCount = 3; // NormalEnchantAttackCount

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* label = text.Get()) label->SetText(value);
}

// Takes a localisation key, not the text itself, and does nothing without a UIManager.
void Say(std::string_view key) {
    if (UIManager* ui = UIManager::instance()) ui->ShowDialog(GameDataManager::Localized(key), Emotion::BASE, nullptr);
}

// A nonzero CaculateType marks a percentage: 1.5 becomes "1.5%" instead of "1.5".
std::string Value(const EnchantOffer& offer, float value) {
    const std::string number = MenuFormat::General(value);
    return offer.data->CaculateType != 0 ? number + "%" : number;
}

} // namespace

void UIEnchantItem::Redraw() {
    const std::optional<EnchantOffer> offer = EnchantOffer::Of(Type);
    // Without an offer the labels keep what they showed before.
    if (!offer) return;
    // At the highest level there is no next step, so the following effect and the price are
    // replaced by "-".
    Refresh(GameDataManager::Localized(offer->data->Name), Value(*offer, offer->current), offer->isMax ? "-" : Value(*offer, offer->next),
            offer->isMax ? "MAX" : std::to_string(offer->level), offer->isMax ? "-" : std::to_string(offer->price),
            offer->isChance, offer->chance, offer->isGem, offer->isMax);
}

// The paired level and price labels get the same text; the SetActive calls at the end choose the
// level display and the button for this kind of row.
void UIEnchantItem::Refresh(const std::string& title, const std::string& before, const std::string& after,
                            const std::string& lv, const std::string& price, bool isRandom, float randomPer, bool isGem,
                            bool isMax) {
    SetText(Title, title);
    SetText(Before, before);
    SetText(After, after);
    const std::string level = isMax ? "Lv.MAX" : "Lv." + lv;
    SetText(Lv1, level);
    SetText(Lv2, level);
    SetText(PriceGem, price);
    SetText(PriceGold, price);
    SetText(RandomPer, MenuFormat::General(randomPer) + "%");
    ComponentExtension::SetActive(ObjLv, !isRandom);
    ComponentExtension::SetActive(ObjLvGroup, isRandom);
    ComponentExtension::SetActive(BtnGem, isGem);
    // The gold button is the fallback for every row that is not gem, including one with neither
    // currency, which Attempt refuses.
    ComponentExtension::SetActive(BtnGold, !isGem);
}

// The return value is final only for a gold row. A gem row answers NotAvailable at the press, and
// its real outcome reaches Resolve after the confirmation.
PurchaseResult UIEnchantItem::Attempt() {
    const std::optional<EnchantOffer> offer = EnchantOffer::Of(Type);
    if (!offer) return PurchaseResult::NoRecord;
    // The draw is fixed at the press; a gem row's confirmation resolves with it.
    const int r = engine::Random::Below(100);
    if (offer->isMax) {
        if (UIToastPopup* toast = toastPopup.Get()) toast->SetEnable(GameDataManager::Localized("ToastPopup_EnchantMax"));
        engine::AudioController::Play("ERROR");
        return PurchaseResult::AtMax;
    }
    if (offer->isGem) {
        if (UICommonPopup* popup = UICommonPopup::instance()) {
            // The row may be gone when the player confirms. The purchase needs only the copied
            // kind and draw; the handle then decides whether there is still a row to show the
            // outcome.
            const engine::Handle<UIEnchantItem> self(this);
            const eEnchantLevelData kind = Type;
            popup->ShowYesOrNoPopup(
                Util_String::Format(GameDataManager::Localized("Gem_Enchant_Question"), {std::to_string(offer->price)}), "", "",
                [self, kind, r] {
                    const PurchaseResult result = EnchantPurchase::Buy(kind, r);
                    if (UIEnchantItem* item = self.Get()) item->Resolve(result);
                },
                false);
        }
        return PurchaseResult::NotAvailable;
    }
    // A row with neither currency ends here without sound or message, as Resolve is not called.
    if (!offer->isGold) return PurchaseResult::NotAvailable;
    const PurchaseResult result = EnchantPurchase::Buy(Type, r);
    Resolve(result);
    return result;
}

// Gem rows are excluded because each attempt would open the confirmation again. True means a level
// was gained; a lost roll, too little gold or the highest level all give false.
bool UIEnchantItem::OnEnchantRepeat() {
    const std::optional<EnchantOffer> offer = EnchantOffer::Of(Type);
    if (!offer || !offer->isGold) return false;
    return Attempt() == PurchaseResult::Bought;
}

void UIEnchantItem::Resolve(PurchaseResult result) {
    switch (result) {
    case PurchaseResult::Bought:
        Refresh();
        if (UIQuestPopup* quests = UIQuestPopup::instance()) quests->QuestProgress(kQuestEnchantCount);
        engine::AudioController::Play("Enchant_Level_Up");
        break;
    // No refresh is needed: a lost roll leaves the level alone, so the effect, price and chance on
    // the row still hold.
    case PurchaseResult::ChanceFailed:
        engine::AudioController::Play("ERROR");
        Say("Dialogue_EnchnatFail");
        break;
    case PurchaseResult::GemLack:
        engine::AudioController::Play("ERROR");
        Say("MyRoom_ClothHairPopup_NoticeText_GemLack");
        break;
    case PurchaseResult::GoldLack:
        Say("MyRoom_ClothHairPopup_NoticeText_GoldLack");
        break;
    // Attempt answers a row already at its maximum itself; this case serves a gem row that got
    // there while its confirmation was open.
    case PurchaseResult::AtMax:
        if (UIToastPopup* toast = toastPopup.Get()) toast->SetEnable(GameDataManager::Localized("ToastPopup_EnchantMax"));
        engine::AudioController::Play("ERROR");
        break;
    // NotAvailable, NoRecord, LevelLack and WriteFailed get only the error sound.
    default:
        engine::AudioController::Play("ERROR");
        break;
    }
}

void UIEnchantItem::Refresh() {
    const int kind = static_cast<int>(Type);
    const int page = kind / 6;
    // Kinds come in blocks of six, of which the first three have rows. Kind 7 is page 1, row 1;
    // kind 9 leaves remainder 3 and is skipped, as is kind 24, whose page would be 4.
    if (kind % 6 > 2 || page >= UIEnchant::kPageCount) return;
    if (UIEnchant* menu = UIEnchant::Instance()) {
        // Comes before the effect, so the page is active by the time its animation plays.
        menu->SetEnableMenu(page);
        menu->PlayEffect(static_cast<eUIEnchant>(page));
    }
}

} // namespace game
