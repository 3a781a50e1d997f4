/*
 * Shows one costume record and carries out its purchase. A Show overload keeps a pointer to the
 * record and passes the shared fields to ShowItem, which picks the OK or the buy button by
 * ownership. Buy checks the purchase, asks a yes-or-no question and lets the answer make the
 * purchase; Bought then hands the record to the inventory popup, dresses the battle character,
 * redraws the tab and closes. Each Show sets one record pointer and clears the other.
 */
#include "game/menus/ui_item_info_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/game_manager.h"
#include "game/data/game_data_manager.h"
#include "game/frame/util_string.h"
#include "game/menus/costume_purchase.h"
#include "game/menus/menu_format.h"
#include "game/menus/ui_my_room_inventory_popup.h"
#include "game/save/save_data.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

// A bonus of zero is not left out, so the text has the same six lines in the same order for
// whatever record is passed.
std::string BonusLines(const ItemData& item) {
    const std::pair<const char*, float> lines[] = {
        {"ClothHair_StatDescripton_AddAttack", item.AddAttack},
        {"ClothHair_StatDescripton_AddCriAttack", item.AddCriAttack},
        {"ClothHair_StatDescripton_AddCriChance", item.AddCriChance},
        {"ClothHair_StatDescripton_MercenaryAddAttack", item.MercenaryAddAttack},
        {"ClothHair_StatDescripton_MercenaryAddCriAttack", item.MercenaryAddCriAttack},
        {"ClothHair_StatDescripton_MercenaryAddCriChance", item.MercenaryAddCriChance},
    };
    std::string text;
    for (const auto& [key, bonus] : lines) text += Util_String::Format(GameDataManager::Localized(key), {MenuFormat::General(bonus)}) + "\n";
    return text;
}

void Say(std::string_view key, Emotion emotion) {
    if (UIManager* ui = UIManager::instance()) ui->ShowDialog(GameDataManager::Localized(key), emotion, nullptr);
}

// The refusal line of a purchase check; false when there is none (the purchase may go on).
bool SayRefusal(PurchaseResult result) {
    switch (result) {
    case PurchaseResult::LevelLack: Say("MyRoom_ClothHairPopup_NoticeText_LevelLack", Emotion::ANGRY); return true;
    case PurchaseResult::GemLack: Say("MyRoom_ClothHairPopup_NoticeText_GemLack", Emotion::BASE); return true;
    case PurchaseResult::GoldLack: Say("MyRoom_ClothHairPopup_NoticeText_GoldLack", Emotion::BASE); return true;
    // Check answers Bought when nothing stands in the way, and Buy answers it when the purchase is
    // done; neither case has a refusal to tell.
    case PurchaseResult::Bought: return false;
    // The remaining results also stop the purchase, but without a line to the player.
    default: return true;
    }
}

} // namespace

// Null until the first Show. Hair is looked at first, so the result is right only while the other
// pointer is cleared.
const ItemData* UIItemInfoPopup::Shown() const {
    if (_hairData) return _hairData;
    return _clothData;
}

std::string UIItemInfoPopup::HairInfo(const HairData& data) { return BonusLines(data); }
std::string UIItemInfoPopup::ClothInfo(const ClothData& data) { return BonusLines(data); }

void UIItemInfoPopup::Show(const HairData& data, UIMyRoomInventoryPopup* parent) {
    _hairData = &data;
    // Bought tests both pointers, so a cloth left from an earlier Show would be handed to the
    // inventory as well.
    _clothData = nullptr;
    ShowItem(data, eInventoryTab::Hair, HairInfo(data), parent);
}

void UIItemInfoPopup::Show(const ClothData& data, UIMyRoomInventoryPopup* parent) {
    _clothData = &data;
    // Shown prefers hair: a leftover hair record would make Buy combine its index with the cloth
    // tab.
    _hairData = nullptr;
    ShowItem(data, eInventoryTab::Cloth, ClothInfo(data), parent);
}

void UIItemInfoPopup::ShowItem(const ItemData& item, eInventoryTab tab, const std::string& info,
                               UIMyRoomInventoryPopup* parent) {
    _parent = parent;
    gameObject()->SetActive(true);
    const bool owned = CostumePurchase::IsOwned(tab, item.Index);
    if (engine::GameObject* ok = _btnOK.Get()) ok->SetActive(owned);
    if (engine::GameObject* buy = _btnBuy.Get()) buy->SetActive(!owned);
    if (engine::Image* back = _itemBack.Get()) back->SetSprite(owned ? _getSprite : _notGetSprite);
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(item.IconPath);
    if (engine::Text* name = _name.Get()) name->SetText(GameDataManager::Localized(item.NameStringId));
    // A negative price hides its currency and a price of 0 keeps it visible. With gems -1 and gold
    // 500, the gem object is hidden and the gold object stays.
    if (engine::GameObject* gem = _goods[0].Get()) gem->SetActive(item.GetNeed_Gem >= 0);
    if (engine::GameObject* gold = _goods[1].Get()) gold->SetActive(item.GetNeed_Gold >= 0);
    if (engine::Text* gems = _gemCount.Get()) gems->SetText(std::to_string(item.GetNeed_Gem));
    if (engine::Text* gold = _goldCount.Get()) gold->SetText(std::to_string(item.GetNeed_Gold));
    if (engine::Text* bonus = _elementInfo.Get()) bonus->SetText(info);
    // Buy uses this tab together with the record's Index, so both must come from the same Show.
    _eTab = tab;
    if (engine::Text* desc = _desc.Get()) desc->SetText(GameDataManager::Localized(item.Item_UniqueText_StringId));
}

void UIItemInfoPopup::Buy() {
    const ItemData* item = Shown();
    if (!item) return;
    // Tab and index are copied for the answer, which arrives later: the purchase then concerns the
    // item asked about, without reading this popup again.
    const eInventoryTab tab = _eTab;
    const int index = item->Index;
    if (SayRefusal(CostumePurchase::Check(tab, index))) return;
    UICommonPopup* popup = UICommonPopup::instance();
    if (!popup) return;
    popup->ShowYesOrNoPopup(
        Util_String::Format(GameDataManager::Localized("MyRoom_BuyPopup_NoticeText"), {GameDataManager::Localized(item->NameStringId)}),
        GameDataManager::Localized("MyRoom_BuyAndInfoPopup_Icon_Buy"), GameDataManager::Localized("MyRoom_BuyPopup_Icon_Cancel"),
        [self = engine::Handle<UIItemInfoPopup>(this), tab, index] {
            // Checked again: the balance may have changed while the question was open.
            const PurchaseResult result = CostumePurchase::Buy(tab, index);
            // Comes before the handle is looked at, so a refusal is still told when this popup no
            // longer exists.
            if (SayRefusal(result)) return;
            if (UIItemInfoPopup* info = self.Get()) info->Bought();
        },
        false);
}

void UIItemInfoPopup::Bought() {
    const SaveData* save = SaveData::instance();
    UIMyRoomInventoryPopup* parent = _parent.Get();
    if (parent) {
        // One of the two pointers is null here, so the selected record of the other tab stays as
        // it was.
        if (_clothData) parent->CurClothData = _clothData;
        if (_hairData) parent->CurHairData = _hairData;
    }
    // The costume worn in battle is taken from the save data after the purchase, not from the
    // record shown here.
    if (GameManager* battle = GameManager::instance(); battle && save)
        battle->ChangeCostume(save->CurrentSelectCloth, save->CurrentSelectHair, save->viewWeapon);
    Say("MyRoom_ClothHairPopup_NoticeText_GetItem", Emotion::SMILE);
    if (parent) {
        parent->SetInfoButBtn(true);
        // No action is passed because the selected record and the information button were already
        // set above.
        parent->RefreshItem(static_cast<int>(parent->eTab), nullptr);
    }
    Close();
}

} // namespace game
