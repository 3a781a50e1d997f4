/*
 * Builds the inputs of the damage figures from the two singletons. Current copies the weapon,
 * player level, enchant and mercenary levels from the save, and takes the costume sums from the
 * data manager's attribute totals. Wear then adds a further costume to those sums on a caller's
 * copy, so the saved player stays as it was.
 */
#include "game/autoplay/loadout.h"

#include "game/data/e_attribute.h"
#include "game/data/game_data_manager.h"
#include "game/data/item_data.h"
#include "game/save/save_data.h"

namespace game {

Loadout Loadout::Current() {
    const SaveData& save = *SaveData::instance();
    const GameDataManager& data = *GameDataManager::instance();
    Loadout l;
    l.weapon = save.myWeapon;
    l.playerLevel = save.Level;
    // The array position is the enum value, so both enums must stay contiguous from 0.
    for (std::size_t k = 0; k < l.enchant.size(); ++k) l.enchant[k] = save.DicEnchantLevelData[static_cast<eEnchantLevelData>(k)];
    for (std::size_t k = 0; k < l.mercenary.size(); ++k) l.mercenary[k] = save.DicMercenaryData[static_cast<eMercenary>(k)];
    // Cloth and hair totals are kept apart in the data manager; a bonus is the sum of the two.
    auto both = [&data](eAttribute a) { return data.GetTotalClothAttribute(a) + data.GetTotalHairAttribute(a); };
    l.heroCostume = {both(eAttribute::AddAttack), both(eAttribute::AddCriAttack), both(eAttribute::AddCriChance)};
    l.mercenaryCostume = {both(eAttribute::MercenaryAddAttack), both(eAttribute::MercenaryAddCriAttack),
                          both(eAttribute::MercenaryCriChance)};
    return l;
}

// Nothing here tests ownership: wearing an item already in the sums counts it twice.
void Loadout::Wear(const ItemData& item) {
    heroCostume.AddAttack += item.AddAttack;
    heroCostume.AddCriAttack += item.AddCriAttack;
    heroCostume.AddCriChance += item.AddCriChance;
    mercenaryCostume.AddAttack += item.MercenaryAddAttack;
    mercenaryCostume.AddCriAttack += item.MercenaryAddCriAttack;
    mercenaryCostume.CriChance += item.MercenaryAddCriChance;
}

} // namespace game
