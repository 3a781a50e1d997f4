/*
 * Rolls the content of a weapon box from odds kept in the game's constants. Roll reads the odds
 * once and gives each slot its own draw; Slot turns a draw into a result without touching the
 * random source, so the same arguments give the same slot.
 */
#include "game/merge/weapon_box_roll.h"

#include "engine/core/random.h"
#include "game/data/game_data_manager.h"

namespace game {
namespace {

// Up to this best level every slot is a level-1 weapon.
constexpr int kLowestBoxedBest = 6;
constexpr int kPerThousand = 1000;

float Constant(const GameDataManager& data, const char* key) {
    const ConstantsData* constant = data.GetConstantsData(key);
    return constant ? constant->Value : 0.0f;
}

} // namespace

WeaponBoxRoll::Chances WeaponBoxRoll::ReadChances(const GameDataManager& data) {
    return {static_cast<int>(Constant(data, "WeaponBox_GetChance_00")),
            static_cast<int>(Constant(data, "WeaponBox_GetChance_01")),
            static_cast<int>(Constant(data, "WeaponBox_GetChance_02")),
            static_cast<int>(Constant(data, "WeaponBox_GetChance_03")),
            static_cast<int>(Constant(data, "WeaponBox_GetChance_04"))};
}

long long WeaponBoxRoll::GemsPerSlot(const GameDataManager& data) {
    return static_cast<long long>(Constant(data, "WeaponBox_GetGem"));
}

int WeaponBoxRoll::Slot(int r, int bestWeapon, const Chances& chances, const GameDataManager& data) {
    int level = 1;
    // Best level 7 is the first to use the odds; its lowest band gives 7 - 5 = 2, so the level
    // stays positive.
    if (bestWeapon > kLowestBoxedBest) {
        int band = 0;
        int bound = 0;
        // Walks the cumulative odds. With chances 400, 300, 100, 50, 50, a draw of 750 passes 400
        // and 700, stops below 800 at band 2 and gives the best level minus 3; a draw of 900 or
        // more passes every band and becomes gems.
        for (; band < static_cast<int>(chances.size()); ++band) {
            bound += chances[band];
            if (r < bound) break;
        }
        if (band == static_cast<int>(chances.size())) return BoardSave::kGemSlot;
        level = bestWeapon - (band + 1);
    }
    return data.GetWeaponData(level) ? level : 0;
}

BoardSave::Box WeaponBoxRoll::Roll(int bestWeapon, const GameDataManager& data) {
    const Chances chances = ReadChances(data);
    BoardSave::Box box{};
    for (int& slot : box) slot = Slot(engine::Random::Below(kPerThousand), bestWeapon, chances, data);
    return box;
}

} // namespace game
