#pragma once
// The one owner of every game-data table: loads them all at start-up in a fixed order and
// answers typed look-ups (a record or nullptr), the table maxima, the costume bonus totals,
// the mercenary unlock test and the localised texts. Reached through instance().
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/status.h"
#include "game/data/ads_data_table.h"
#include "game/data/bingo_reward_data_table.h"
#include "game/data/cloth_data_table.h"
#include "game/data/constants_data_table.h"
#include "game/data/e_attribute.h"
#include "game/data/enchant_data_table.h"
#include "game/data/hair_data_table.h"
#include "game/data/i_costume_ownership.h"
#include "game/data/language_state.h"
#include "game/data/material_data_table.h"
#include "game/data/mercenary_data_table.h"
#include "game/data/mercenary_resource_data_table.h"
#include "game/data/pet_data_table.h"
#include "game/data/quest_data_table.h"
#include "game/data/shop_data_table.h"
#include "game/data/stage_data_table.h"
#include "game/data/string_data_table.h"
#include "game/data/weapon_data_table.h"

namespace game {

class GameDataManager {
public:
    // The loaded instance, or nullptr before Create (or after a failed one).
    static GameDataManager* instance() { return _instance; }
    // Creates the instance and runs Load. A failure is logged and returned, and leaves no
    // instance behind: a half-loaded data set is never used.
    static engine::Status Create();
    static void Destroy();

    GameDataManager() = default;
    GameDataManager(const GameDataManager&) = delete;
    GameDataManager& operator=(const GameDataManager&) = delete;

    // Reads every table in the start-up order, stopping at the first that fails, then starts
    // the advertisement service.
    engine::Status Load();
    // Every table asset in the order Load reads them.
    static std::vector<std::string_view> TableAssets();

    const std::string& myName() const { return _myName; }
    void SetMyName(std::string name) { _myName = std::move(name); }
    // The language of GetStringData; start-up sets Korean and nothing changes it.
    LanguageState state = LanguageState::Korean;

    // Where the costume totals learn which items the player owns (the player state). Without
    // one nothing counts as owned.
    void SetCostumeOwnership(const ICostumeOwnership* ownership) { _costumeOwnership = ownership; }

    const WeaponData* GetWeaponData(int lv) const { return _characterData.GetCharacgerData(lv); }
    const HairData* GetHairData(int index) const { return _hairData.GetHairData(index); }
    const ClothData* GetClothData(int index) const { return _clothData.GetClothData(index); }
    const DataDictionary<int, HairData>& GetListHair() const { return _hairData._data; }
    const DataDictionary<int, ClothData>& GetListCloth() const { return _clothData._data; }
    const MaterialData* GetMaterialData(int index) const { return _materialData.GetMaterialData(index); }
    const ConstantsData* GetConstantsData(std::string_view idx) const { return _constantsData.GetData(idx); }
    const BingoRewardData* GetBingoRewardData(int index) const { return _bingoRewardData.GetData(index); }
    const AdsData* GetGoldBuffData(int index) const { return _adsData.GetGoldData(index); }
    const AdsData* GetExpBuffData(int index) const { return _adsData.GetExpData(index); }
    const AdsData* GetMaterialBuffData(int index) const { return _adsData.GetMaterialData(index); }
    const PetData* GetPetData(int index) const { return _petData.GetPetData(index); }
    const PetData* GetPetRandGrade3() const { return _petData.GetRand3Grade(); }
    const PetData* GetPetRandGrade4() const { return _petData.GetRand4Grade(); }
    const PetData* GetPetRandGrade5() const { return _petData.GetRand5Grade(); }
    const ShopData* GetShopData(int idx) const { return _shopData.GetShopData(idx); }
    const StageData* GetStageData(int idx) const { return _stageData.GetStageData(idx); }
    const EnchantData* GetEnchantData(eEnchantLevelData id) const { return _enchantData.GetEnchantData(id); }
    const MercenaryData* GetMercenaryData(eMercenary type, int level) const {
        return _mercenaryAbilityData.GetMercenaryData(type, level);
    }
    const MercenaryResourceData* GetMercenaryResourceData(eMercenary idx) const {
        return _mercenaryResourceData.GetResourceData(idx);
    }
    const QuestData* GetQuestData(int index) const { return _questData.GetQuestData(index); }

    // The number of records of a table; levels run from 1, so MAX_WEAPON_COUNT is the top level.
    int MAX_WEAPON_COUNT() const { return static_cast<int>(_characterData._data.Count()); }
    int MAX_HAIR_COUNT() const { return static_cast<int>(_hairData._data.Count()); }
    int MAX_CLOTH_COUNT() const { return static_cast<int>(_clothData._data.Count()); }
    int MAX_PET_COUNT() const { return static_cast<int>(_petData._data.Count()); }

    // The owned-item total of one bonus; 0 for a value that names no bonus.
    float GetTotalHairAttribute(eAttribute e) const;
    float GetTotalClothAttribute(eAttribute e) const;

    // The first mercenary, in resource-table row order, whose AbleStage is exactly `stage`.
    std::pair<bool, const MercenaryResourceData*> IsOpenMercenary(int stage) const;

    // The text of the key in the language of `state`, backslash + "n" turned into line breaks;
    // "ERROR" for a language without a column. A key the table lacks is a data defect: it is
    // logged (once per key) and the key itself is shown so the gap is visible.
    std::string GetStringData(std::string_view stringID) const;
    // GetStringData of the loaded tables; the key itself before they load.
    static std::string Localized(std::string_view stringID);

private:
    template <typename Costumes>
    float TotalAttribute(const Costumes& table, eAttribute e) const;

    static inline GameDataManager* _instance = nullptr;
    static inline std::unique_ptr<GameDataManager> _created;

    std::string _myName;
    StringDataTable _stringData;
    WeaponDataTable _characterData;
    ClothDataTable _clothData;
    HairDataTable _hairData;
    MaterialDataTable _materialData;
    ConstantsDataTable _constantsData;
    BingoRewardDataTable _bingoRewardData;
    AdsDataTable _adsData;
    PetDataTable _petData;
    ShopDataTable _shopData;
    StageDataTable _stageData;
    EnchantDataTable _enchantData;
    MercenaryDataTable _mercenaryAbilityData;
    MercenaryResourceDataTable _mercenaryResourceData;
    QuestDataTable _questData;

    const ICostumeOwnership* _costumeOwnership = nullptr;
    mutable std::set<std::string, std::less<>> _reportedMissingStrings;
};

} // namespace game
