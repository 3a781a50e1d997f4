#pragma once
// The purchase crash test's workload, shared by the child that buys and the test that checks
// what survived a kill: a funded player buys sure enchant levels, mercenary levels and
// costumes in turn. Everything bought has a price in the tables, so the stored balances must
// always equal the funding less the price of everything stored as bought.
#include <array>
#include <cstdint>

#include "game/data/game_data_manager.h"
#include "game/menus/costume_purchase.h"
#include "game/menus/enchant_purchase.h"
#include "game/menus/mercenary_purchase.h"
#include "game/save/save_data.h"
#include "game/save/save_state.h"

namespace game::purchase_workload {

constexpr std::int64_t kGold = 1'000'000'000'000'000;
constexpr std::int64_t kGems = 1'000'000'000;
constexpr int kCostumes = 16;
// The rows that never roll a chance, so a paid attempt always raises a level.
constexpr std::array<eEnchantLevelData, 9> kSureRows{
    eEnchantLevelData::NormalAttack,    eEnchantLevelData::NormalCriAttack,    eEnchantLevelData::NormalCriChance,
    eEnchantLevelData::SpecialAttack,   eEnchantLevelData::SpecialCriAttack,   eEnchantLevelData::SpecialCriChance,
    eEnchantLevelData::MercenaryAttack, eEnchantLevelData::MercenaryCriAttack, eEnchantLevelData::MercenaryCriChance};

// The funding batch has run (it hires every mercenary at level 1 with the money).
inline bool Funded(const SaveState& s) { return s.DicMercenaryData[eMercenary::Gladiator01] >= 1; }

struct Money {
    std::int64_t gold = 0;
    std::int64_t gems = 0;
    void Add(bool gem, std::int64_t price) { (gem ? gems : gold) += price; }
};

// Purchases stored (the funding's mercenary levels not counted).
inline std::int64_t Purchases(const SaveState& s) {
    std::int64_t count = 0;
    for (eEnchantLevelData kind : kSureRows) count += s.DicEnchantLevelData[kind];
    for (int m = 0; m < 12; ++m) count += s.DicMercenaryData[static_cast<eMercenary>(m)] - 1;
    for (int k = 1; k < kCostumes; ++k) count += s.ListCloth[k] + s.ListHair[k];
    return count;
}

// The price of everything stored as bought.
inline Money Value(const SaveState& s, const GameDataManager& data) {
    Money value;
    for (eEnchantLevelData kind : kSureRows) {
        const EnchantData* d = data.GetEnchantData(kind);
        for (int level = 0; level < s.DicEnchantLevelData[kind]; ++level)
            value.Add(d->CurrencyType == 1, d->CurencyStartValue + static_cast<std::int64_t>(level) * d->CurrencyAddValue);
    }
    for (int m = 0; m < 12; ++m) {
        const auto kind = static_cast<eMercenary>(m);
        for (int level = 1; level < s.DicMercenaryData[kind]; ++level) {
            const MercenaryData* r = data.GetMercenaryData(kind, level);
            value.Add(r->BuyCostType == 1, r->BuyCost);
        }
    }
    const auto costume = [&value](const ItemData& item) {
        if (item.GetNeed_Gold > 0) value.Add(false, item.GetNeed_Gold);
        if (item.GetNeed_Gem > 0) value.Add(true, item.GetNeed_Gem);
    };
    for (int k = 1; k < kCostumes; ++k) {
        if (s.ListCloth[k] == 1) costume(*data.GetClothData(k));
        if (s.ListHair[k] == 1) costume(*data.GetHairData(k));
    }
    return value;
}

// The child's funding, one batch.
inline bool Fund(SaveData& save) {
    return static_cast<bool>(save.Batch("Fund", [&] {
        save.SaveGold(kGold);
        save.SaveGem(kGems);
        for (int m = 0; m < 12; ++m) save.SaveAddMercenary(static_cast<eMercenary>(m));
        return true;
    }));
}

// The next purchase by turn (enchant, mercenary, costume), the others when one kind is spent;
// false when nothing is left to buy.
inline bool BuyNext(std::int64_t turn) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        switch ((turn + attempt) % 3) {
        case 0:
            for (eEnchantLevelData kind : kSureRows)
                if (EnchantPurchase::Buy(kind, 0) == PurchaseResult::Bought) return true;
            break;
        case 1:
            for (int m = 0; m < 12; ++m)
                if (MercenaryPurchase::LevelUp(static_cast<eMercenary>(m)) == PurchaseResult::Bought) return true;
            break;
        default:
            for (int k = 1; k < kCostumes; ++k) {
                if (CostumePurchase::Buy(eInventoryTab::Cloth, k) == PurchaseResult::Bought) return true;
                if (CostumePurchase::Buy(eInventoryTab::Hair, k) == PurchaseResult::Bought) return true;
            }
            break;
        }
    }
    return false;
}

} // namespace game::purchase_workload
