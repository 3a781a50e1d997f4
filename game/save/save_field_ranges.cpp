/*
 * Maps a save tag to the closed interval its value must lie in, by comparing the tag's base name
 * with the known ones in turn. The intervals are fixed except the weapon one, whose top level is
 * set at construction. An array tag gets one range for all its indices, apart from ListTemp, where
 * the boss stage slot has its own.
 */
#include "game/save/save_field_ranges.h"

#include <string_view>

#include "game/data/game_data_manager.h"
#include "game/save/boss_stage_range.h"
#include "game/save/e_temp_data.h"
#include "game/save/save_state.h"

namespace game {
namespace {

using Int = std::numeric_limits<std::int32_t>;
using Long = std::numeric_limits<std::int64_t>;

constexpr FieldRange kAnyInt{Int::min(), Int::max()};
constexpr FieldRange kFlag{0, 1};
constexpr FieldRange kCount{0, Int::max()};
constexpr FieldRange kCurrency{0, Long::max()};

} // namespace

// A top level below 1 is raised to 1, so the weapon range is never inverted: {1, 0} would contain
// nothing, and Clamp would turn 5 into 0.
SaveFieldRanges::SaveFieldRanges(int maxWeaponLevel) : _maxWeaponLevel(maxWeaponLevel < 1 ? 1 : maxWeaponLevel) {}

// An empty weapon table counts as not loaded. Its 0 would otherwise be raised to 1, and every
// weapon above level 1 would fall out of range.
SaveFieldRanges SaveFieldRanges::FromTables() {
    const GameDataManager* data = GameDataManager::instance();
    if (data == nullptr || data->MAX_WEAPON_COUNT() < 1) return SaveFieldRanges();
    return SaveFieldRanges(data->MAX_WEAPON_COUNT());
}

FieldRange SaveFieldRanges::Of(const SaveTag& tag) const {
    const std::string_view base = tag.base;
    const FieldRange weapon{1, _maxWeaponLevel};
    if (base == "Level") return {1, SaveState::MAX_LEVEL};
    if (base == "Stage") return {1, MAX_STAGE};
    if (base == "_goldCount" || base == "_gemCount" || base == "_bluePosion" || base == "_greenPosion" ||
        base == "_purplePosion")
        return kCurrency;
    if (base == "myWeapon" || base == "viewWeapon") return weapon;
    if (base == "ListCloth" || base == "ListHair" || base == "ListPet") return kFlag;
    // A selection is an index into the inventory list, so with 128 slots the last valid value is
    // 127.
    if (base == "CurrentSelectCloth" || base == "CurrentSelectHair") return {0, SaveState::MAX_INVENTORY_COUNT - 1};
    if (base == "SelectPet") return {0, SaveState::MAX_PET_COUNT - 1};
    if (base == "AdsFreeGold" || base == "AdsFreeExp" || base == "AdsFreeSppedUp" || base == "BossChallenge")
        return kFlag;
    if (base == "BingoResetLevel" || base == "BingoPoint" || base == "Exp") return kCount;
    if (base == "listCollection") return kFlag;
    if (base == "ListTemp") {
        if (tag.index == static_cast<int>(eTempData::BossStage)) return {0, BossStageRange::kMax};
        // Counters and flags the save keeps for their owners, the board cells too: the board
        // empties a cell it cannot hold (clamping one would hand out a top weapon).
        return kAnyInt;
    }
    if (base == "myPet") return kAnyInt; // read and dropped
    // Every tag not matched above ends here, so a new field that may be negative or exceed
    // 1,000,000 needs its own line before this one.
    return {0, MAX_UPGRADE_LEVEL};       // the enchantment and mercenary levels
}

} // namespace game
