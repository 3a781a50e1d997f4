/*
 * Ranks possible purchases by the damage per second they add for each coin spent. Each candidate
 * is tried on a copy of the current Loadout, DamageModel gives the difference, and Consider keeps
 * the best ratio. Best covers enchants, mercenaries and costumes for one currency, while the
 * weapon is valued apart because a new level takes several purchases and merges. Nothing is bought
 * here; the caller gets an option or an empty result.
 */
#include "game/autoplay/purchase_choice.h"

#include <algorithm>
#include <cmath>

#include "game/autoplay/damage_model.h"
#include "game/autoplay/player_hands.h"
#include "game/data/enchant_data.h"
#include "game/data/game_data_manager.h"
#include "game/data/item_data.h"
#include "game/data/weapon_data.h"
#include "game/menus/costume_purchase.h"
#include "game/menus/enchant_offer.h"
#include "game/menus/mercenary_offer.h"
#include "game/merge/merge_manager.h"
#include "game/save/save_data.h"

namespace game {
namespace {

const GameDataManager& Tables() { return *GameDataManager::instance(); }

// A chance row of 0.05 % a level takes 20 levels to the next whole per cent.
constexpr int kLevelsToAStep = 20;
// A share of the present damage, small enough to rank below ordinary gains but above zero, since
// Consider drops a gain of zero.
constexpr double kCompletionGain = 1e-9;

// Free or useless options are dropped, which also keeps the division away from zero. The
// comparison is strict, so on a tie the option seen first stays.
void Consider(std::optional<PurchaseOption>& best, PurchaseOption option, double gain) {
    if (option.price <= 0 || gain <= 0) return;
    option.gainPerCoin = gain / static_cast<double>(option.price);
    if (!best || option.gainPerCoin > best->gainPerCoin) best = option;
}

// Every enchant row and mercenary of the currency, and (for gems) every costume.
std::optional<PurchaseOption> Best(bool gems, bool affordableOnly) {
    const SaveData& save = *SaveData::instance();
    const std::int64_t purse = gems ? save.GemCount() : save.GoldCount();
    const Loadout now = Loadout::Current();
    const double dps = DamageModel::Dps(now);
    std::optional<PurchaseOption> best;
    // Without affordableOnly the price is not held against the purse, so the answer may be
    // something to save up for.
    auto fits = [&](std::int64_t price) { return !affordableOnly || price <= purse; };

    for (int k = 0; k < static_cast<int>(eEnchantLevelData::Max); ++k) {
        const auto kind = static_cast<eEnchantLevelData>(k);
        const std::optional<EnchantOffer> offer = EnchantOffer::Of(kind);
        // Skips rows with no offer, at their cap, sold for the other currency, beyond the purse or
        // still locked.
        if (!offer || offer->isMax || (gems ? !offer->isGem : !offer->isGold) || !fits(offer->price) ||
            !PlayerHands::IsUnlocked(kind))
            continue;
        // Critical chances count in whole per cent: the levels up to the next step share its gain.
        Loadout next = now;
        int levels = 0;
        double gain = 0;
        // Adds levels until the damage moves, the step limit is hit or the cap is reached. If the
        // damage first rises by 6 at the third level, each level is credited with 2, so a row is
        // not passed over because its next level alone shows nothing.
        while (gain <= 0 && levels < kLevelsToAStep && offer->level + levels < offer->data->MaxLevel) {
            ++next.Enchant(kind);
            ++levels;
            gain = DamageModel::Dps(next) - dps;
        }
        // A purchase that may fail is worth its gain times its chance: a gain of 10 at 25 percent
        // counts as 2.5. Clamping keeps the factor between 0 and 1, and a chance of 0 drops the
        // row.
        const double chance = offer->isChance ? std::clamp(offer->chance, 0.0f, 100.0f) / 100.0 : 1.0;
        PurchaseOption option;
        option.kind = PurchaseOption::Kind::Enchant;
        option.enchant = kind;
        option.gems = gems;
        option.price = offer->price;
        // Levels that no longer change the damage (the last ones below a whole per cent) still
        // complete the row: bought once nothing else adds anything.
        Consider(best, option, std::max(gain / std::max(levels, 1), dps * kCompletionGain) * chance);
    }
    // The lock is part of the loop condition, so a locked mercenary menu ends the loop before the
    // first kind.
    for (int m = 0; m < static_cast<int>(Loadout::kMercenaries) && PlayerHands::IsUnlocked(eLockContents::BottomMercenary); ++m) {
        const auto kind = static_cast<eMercenary>(m);
        const std::optional<MercenaryOffer> offer = MercenaryOffer::Of(kind);
        // Level 0 is passed over, so this choice raises mercenaries already hired and does not
        // propose hiring one.
        if (!offer || offer->level == 0 || offer->isMax || (gems ? !offer->isGem : !offer->isGold) || !fits(offer->price))
            continue;
        Loadout next = now;
        ++next.Mercenary(kind);
        PurchaseOption option;
        option.kind = PurchaseOption::Kind::Mercenary;
        option.mercenary = kind;
        option.gems = gems;
        option.price = offer->price;
        Consider(best, option, DamageModel::Dps(next) - dps);
    }
    if (gems && PlayerHands::IsUnlocked(eLockContents::BottomMyRoom)) {
        for (const eInventoryTab tab : {eInventoryTab::Cloth, eInventoryTab::Hair}) {
            // The tab has no count here; the first index without a record ends it, so records must
            // run without gaps.
            for (int index = 0;; ++index) {
                const ItemData* item = CostumePurchase::Record(tab, index);
                if (!item) break;
                // Check answers Bought when the purchase would go through, so other answers are
                // skipped, as are costumes without a gem price.
                if (CostumePurchase::Check(tab, index) != PurchaseResult::Bought || item->GetNeed_Gem <= 0) continue;
                Loadout next = now;
                next.Wear(*item);
                PurchaseOption option;
                option.kind = PurchaseOption::Kind::Costume;
                option.tab = tab;
                option.costume = index;
                option.gems = true;
                option.price = item->GetNeed_Gem;
                Consider(best, option, DamageModel::Dps(next) - dps);
            }
        }
    }
    return best;
}

} // namespace

// Counts in units of the weapon a purchase gives, where two equal weapons make one of the next
// level. With weapon 10 and purchases at level 6, level 11 takes 2^5 = 32; a 10 and a 9 on the
// board are worth 16 and 8, which leaves 8.
double PurchaseChoice::PurchasesToNextWeapon() {
    const MergeManager* board = MergeManager::instance();
    const SaveData& save = *SaveData::instance();
    if (!board) return 0;
    const int bought = MergeManager::PurchaseLevel(save.myWeapon);
    const int target = save.myWeapon + 1;
    double needed = std::ldexp(1.0, target - bought);
    // A weapon below the purchase level counts as a fraction, for instance half for one level
    // below.
    for (int level : board->CurrentBoard())
        if (level > 0 && level < target) needed -= std::ldexp(1.0, level - bought);
    // The board may hold more than is needed, so the result is cut off at 0.
    return needed > 0 ? needed : 0;
}

namespace {

std::optional<PurchaseOption> WeaponPurchase() {
    const SaveData& save = *SaveData::instance();
    const WeaponData* bought = Tables().GetWeaponData(MergeManager::PurchaseLevel(save.myWeapon));
    // At the last weapon there is no next level to value, so no option is given.
    if (!bought || save.myWeapon >= Tables().MAX_WEAPON_COUNT()) return std::nullopt;
    Loadout next = Loadout::Current();
    // Taken before the weapon is raised, since the same Loadout then becomes the improved one.
    const double dps = DamageModel::Dps(next);
    ++next.weapon;
    PurchaseOption option;
    option.kind = PurchaseOption::Kind::Weapon;
    option.price = bought->Weapon_BuyCost;
    // Stays empty if the next weapon adds no damage or the price is not positive.
    std::optional<PurchaseOption> valued;
    // Merges the board can make already come free: one purchase then stands for the level.
    Consider(valued, option, (DamageModel::Dps(next) - dps) / std::max(1.0, PurchaseChoice::PurchasesToNextWeapon()));
    return valued;
}

} // namespace

// The purse is not considered, for the weapon or for the rest, so the caller must check the price
// itself.
std::optional<PurchaseOption> PurchaseChoice::BestForGold(bool withWeapon) {
    std::optional<PurchaseOption> best = Best(false, false);
    if (!withWeapon) return best;
    // On equal value the other purchase is kept over the weapon.
    if (const std::optional<PurchaseOption> weapon = WeaponPurchase(); weapon && (!best || weapon->gainPerCoin > best->gainPerCoin))
        best = weapon;
    return best;
}

// Unlike the gold choice, this one returns only what the gems in hand can pay for.
std::optional<PurchaseOption> PurchaseChoice::BestForGems() { return Best(true, true); }

} // namespace game
