#pragma once
// The player's persistent state as a value: every field that has a tag in the save file (and
// a position in the cloud string). Default construction gives a new player. Visit walks the
// fields with their tags in one of the three orders the save file is handled in; the tagged
// store, the loader and the cloud string all go through it, so a field cannot be missed by one
// of them.
#include <cstdint>
#include <string_view>

#include "game/data/e_enchant_level_data.h"
#include "game/data/e_mercenary.h"
#include "game/save/indexed_values.h"
#include "game/save/save_tag.h"

namespace game {

enum class SaveOrder {
    InitFirst,     // new player: gems before gold, and "myPet"
    LoadData,      // TotalSaveData's order with "myPet" read after "_purplePosion"
    TotalSaveData, // also the order of the cloud string
};

class SaveState {
public:
    static constexpr int MAX_INVENTORY_COUNT = 128;
    static constexpr int MAX_PET_COUNT = 256;
    static constexpr int MAX_TEMP_COUNT = 512;
    static constexpr int MAX_COLLECTION_COUNT = 128;
    static constexpr int MAX_LEVEL = 60;
    static constexpr int ENUM_LEVEL_COUNT = 24; // enchantments and mercenaries, Max excluded

    SaveState() {
        ListCloth[0] = 1;
        ListHair[0] = 1;
        ListPet[0] = 1;
        listCollection[0] = true;
    }

    int Level = 1;
    int Stage = 1;
    int myWeapon = 1;
    int viewWeapon = 1;
    IndexedValues<int, int, MAX_INVENTORY_COUNT> ListCloth;
    IndexedValues<int, int, MAX_INVENTORY_COUNT> ListHair;
    IndexedValues<int, int, MAX_PET_COUNT> ListPet;
    int CurrentSelectCloth = 0;
    int CurrentSelectHair = 0;
    int BingoResetLevel = 0;
    int BingoPoint = 0;
    int Exp = 0;
    int AdsFreeGold = 1;
    int AdsFreeExp = 1;
    int AdsFreeSppedUp = 1;
    int SelectPet = 0;
    IndexedValues<int, int, MAX_TEMP_COUNT> ListTemp;
    IndexedValues<int, bool, MAX_COLLECTION_COUNT> listCollection;
    int BossChallenge = 0;
    IndexedValues<eEnchantLevelData, int, ENUM_LEVEL_COUNT> DicEnchantLevelData;
    IndexedValues<eMercenary, int, ENUM_LEVEL_COUNT> DicMercenaryData;

    std::int64_t GemCount() const { return _gemCount; }
    std::int64_t GoldCount() const { return _goldCount; }
    std::int64_t WeaponBox() const { return _weaponBox; }
    std::int64_t ResetTicket() const { return _greenPosion; }
    std::int64_t PurplePosion() const { return _purplePosion; }

    bool operator==(const SaveState&) const = default;

    // Calls visit(tag, field) for every saved field in the given order; State is SaveState or
    // const SaveState. "myPet" has no field: a new player writes 1, a load reads and drops it.
    template <typename State, typename Visitor>
    static void Visit(State& state, SaveOrder order, Visitor&& visit);

protected:
    std::int64_t _goldCount = 10000;
    std::int64_t _gemCount = 900;
    std::int64_t _weaponBox = 0; // saved as "_bluePosion"
    std::int64_t _greenPosion = 1;
    std::int64_t _purplePosion = 0;

    // The tag of an enum-keyed level: the member's name.
    template <typename E>
    static std::string_view MemberTag(E value) {
        for (const auto& member : EnumNames<E>::members)
            if (member.value == value) return member.name;
        return {};
    }
};

template <typename State, typename Visitor>
void SaveState::Visit(State& state, SaveOrder order, Visitor&& visit) {
    visit(SaveTag("Level"), state.Level);
    visit(SaveTag("Stage"), state.Stage);
    if (order == SaveOrder::InitFirst) {
        visit(SaveTag("_gemCount"), state._gemCount);
        visit(SaveTag("_goldCount"), state._goldCount);
    } else {
        visit(SaveTag("_goldCount"), state._goldCount);
        visit(SaveTag("_gemCount"), state._gemCount);
    }
    visit(SaveTag("_bluePosion"), state._weaponBox);
    visit(SaveTag("_greenPosion"), state._greenPosion);
    visit(SaveTag("_purplePosion"), state._purplePosion);
    if (order != SaveOrder::TotalSaveData) {
        int myPet = 1;
        visit(SaveTag("myPet"), myPet);
    }
    visit(SaveTag("myWeapon"), state.myWeapon);
    visit(SaveTag("viewWeapon"), state.viewWeapon);
    for (int k = 0; k < MAX_INVENTORY_COUNT; ++k) visit(SaveTag("ListCloth", k), state.ListCloth[k]);
    for (int k = 0; k < MAX_INVENTORY_COUNT; ++k) visit(SaveTag("ListHair", k), state.ListHair[k]);
    for (int k = 0; k < MAX_PET_COUNT; ++k) visit(SaveTag("ListPet", k), state.ListPet[k]);
    visit(SaveTag("CurrentSelectCloth"), state.CurrentSelectCloth);
    visit(SaveTag("CurrentSelectHair"), state.CurrentSelectHair);
    visit(SaveTag("BingoResetLevel"), state.BingoResetLevel);
    visit(SaveTag("BingoPoint"), state.BingoPoint);
    visit(SaveTag("Exp"), state.Exp);
    visit(SaveTag("AdsFreeGold"), state.AdsFreeGold);
    visit(SaveTag("AdsFreeExp"), state.AdsFreeExp);
    visit(SaveTag("AdsFreeSppedUp"), state.AdsFreeSppedUp);
    visit(SaveTag("SelectPet"), state.SelectPet);
    for (int k = 0; k < MAX_TEMP_COUNT; ++k) visit(SaveTag("ListTemp", k), state.ListTemp[k]);
    for (int k = 0; k < MAX_COLLECTION_COUNT; ++k) visit(SaveTag("listCollection", k), state.listCollection[k]);
    visit(SaveTag("BossChallenge"), state.BossChallenge);
    for (int k = 0; k < ENUM_LEVEL_COUNT; ++k) {
        const auto type = static_cast<eEnchantLevelData>(k);
        visit(SaveTag(MemberTag(type)), state.DicEnchantLevelData[type]);
    }
    for (int k = 0; k < ENUM_LEVEL_COUNT; ++k) {
        const auto type = static_cast<eMercenary>(k);
        visit(SaveTag(MemberTag(type)), state.DicMercenaryData[type]);
    }
}

} // namespace game
