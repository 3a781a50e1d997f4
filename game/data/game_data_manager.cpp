/*
 * Builds the single game-data manager, loads its tables and answers the look-ups that need more
 * than one call to a table. Create publishes the instance and runs Load; if a table fails, the
 * instance is destroyed again and the failed status goes to the caller. Costume totals also depend
 * on the ownership object, which is set separately from loading. Text look-ups choose a language
 * column first, then the record, then expand line breaks.
 */
#include "game/data/game_data_manager.h"

#include "engine/core/log.h"
#include "engine/services/mobile_services.h"
#include "game/frame/game_settings.h"

namespace game {

// A second call replaces the manager, so pointers taken from instance() before it are no longer
// valid. The new one starts without a name or costume ownership, and both have to be set again.
engine::Status GameDataManager::Create() {
    Destroy();
    _created = std::make_unique<GameDataManager>();
    // Set before Load, so instance() already returns the manager while its tables are still being
    // read.
    _instance = _created.get();
    engine::Status loaded = _created->Load();
    if (!loaded) {
        engine::Log::Error("game data: start-up stopped, " + loaded.Message());
        Destroy();
    }
    return loaded;
}

// The pointer is cleared first, so instance() gives nullptr while the manager is being destroyed.
void GameDataManager::Destroy() {
    _instance = nullptr;
    _created.reset();
}

engine::Status GameDataManager::Load() {
    state = LanguageState::Korean;
    // The unary + turns each captureless lambda into a plain function pointer; without it every
    // lambda has its own type and the braced list has no common element type. CheckRequiredKeys
    // has to stay after the read of the constants it tests.
    for (auto read : {
             +[](GameDataManager& m) { return m._stringData.ReadScriptData(); },
             +[](GameDataManager& m) { return m._characterData.ReadScriptData(); },
             +[](GameDataManager& m) { return m._clothData.ReadScriptData(); },
             +[](GameDataManager& m) { return m._hairData.ReadScriptData(); },
             +[](GameDataManager& m) { return m._materialData.ReadScriptData(); },
             +[](GameDataManager& m) { return m._constantsData.ReadScriptData(); },
             // The game reads these constants without a null test; a gap stops start-up here.
             +[](GameDataManager& m) { return m._constantsData.CheckRequiredKeys(); },
             +[](GameDataManager& m) { return m._bingoRewardData.ReadScriptData(); },
             +[](GameDataManager& m) { return m._adsData.ReadScriptData(); },
             +[](GameDataManager& m) { return m._petData.ReadScriptData(); },
             +[](GameDataManager& m) { return m._shopData.ReadScriptData(); },
             +[](GameDataManager& m) { return m._stageData.ReadScriptData(); },
             +[](GameDataManager& m) { return m._enchantData.ReadScriptData(); },
             +[](GameDataManager& m) { return m._mercenaryAbilityData.Init(); },
             +[](GameDataManager& m) { return m._mercenaryResourceData.Init(); },
             +[](GameDataManager& m) { return m._questData.ReadScriptData(); },
         }) {
        if (engine::Status s = read(*this); !s) return s;
    }
    // Reached once all the steps above have succeeded, so a failed load does not start
    // advertisements.
    engine::MobileServices::Current().InitializeAds(GameSettings::AdsAppId, GameSettings::AdsTestMode);
    return engine::Status::Ok();
}

// This list is kept by hand beside the one in Load: a new table needs its path here at the
// matching place. The one ads step in Load stands for three paths here.
std::vector<std::string_view> GameDataManager::TableAssets() {
    std::vector<std::string_view> assets{
        StringDataTable::ResourcePath,      WeaponDataTable::ResourcePath,     ClothDataTable::ResourcePath,
        HairDataTable::ResourcePath,        MaterialDataTable::ResourcePath,   ConstantsDataTable::ResourcePath,
        BingoRewardDataTable::ResourcePath, AdsDataTable::ExpResourcePath,     AdsDataTable::GoldResourcePath,
        AdsDataTable::MaterialResourcePath, PetDataTable::ResourcePath,        ShopDataTable::ResourcePath,
        StageDataTable::ResourcePath,       EnchantDataTable::ResourcePath,
    };
    for (const auto& level : MercenaryDataTable::LevelAssets) assets.push_back(level.resourcePath);
    assets.push_back(MercenaryResourceDataTable::ResourcePath);
    assets.push_back(QuestDataTable::ResourcePath);
    return assets;
}

// Works for hair and cloth alike because both tables offer the same getters, each of which sums
// over the items that the ownership object reports.
template <typename Costumes>
float GameDataManager::TotalAttribute(const Costumes& table, eAttribute e) const {
    if (_costumeOwnership == nullptr) return 0.0f;
    const ICostumeOwnership& owned = *_costumeOwnership;
    switch (e) {
    case eAttribute::AddAttack: return table.GetAddAttack(owned);
    case eAttribute::AddCriAttack: return table.GetAddCriAttackk(owned);
    case eAttribute::AddCriChance: return table.GetAddCriChance(owned);
    case eAttribute::MercenaryAddAttack: return table.GetMercenaryAddAttack(owned);
    case eAttribute::MercenaryAddCriAttack: return table.GetMercenaryAddCriAttack(owned);
    case eAttribute::MercenaryCriChance: return table.GetMercenaryAddCriChance(owned);
    }
    return 0.0f;
}

float GameDataManager::GetTotalHairAttribute(eAttribute e) const { return TotalAttribute(_hairData, e); }
float GameDataManager::GetTotalClothAttribute(eAttribute e) const { return TotalAttribute(_clothData, e); }

// The stage has to match exactly: a mercenary with AbleStage 10 is found for stage 10 but not for
// 11. The loop binds entries by reference because the address of a record is returned; a copy
// would be gone by then.
std::pair<bool, const MercenaryResourceData*> GameDataManager::IsOpenMercenary(int stage) const {
    for (const auto& entry : _mercenaryResourceData._data)
        if (entry.record.AbleStage == stage) return {true, &entry.record};
    return {false, nullptr};
}

std::string GameDataManager::Localized(std::string_view stringID) {
    return _instance ? _instance->GetStringData(stringID) : std::string(stringID);
}

std::string GameDataManager::GetStringData(std::string_view stringID) const {
    // A pointer to member: the language is settled once here and applied to the record found
    // below. An unknown language returns before the look-up, so no missing key is logged for it.
    std::string StringData::*column = nullptr;
    switch (state) {
    case LanguageState::Korean: column = &StringData::Kor; break;
    case LanguageState::English: column = &StringData::Eng; break;
    case LanguageState::Japanese: column = &StringData::Jpn; break;
    case LanguageState::Chinese: column = &StringData::Cna; break;
    }
    if (column == nullptr) return "ERROR";

    const StringData* data = _stringData.GetStringData(stringID);
    if (data == nullptr) {
        // emplace reports true in second just for a key that was not in the set yet, which limits
        // the log to one line per key and manager.
        if (_reportedMissingStrings.emplace(stringID).second)
            engine::Log::Error("game data: String table has no key '" + std::string(stringID) + "'");
        return std::string(stringID);
    }
    const std::string& text = data->*column;
    std::string result;
    result.reserve(text.size());
    // The two characters backslash and n become one line break, so a four-character A\nB in the
    // table gives three characters. A backslash before another character, or at the very end, is
    // copied as it is.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result.push_back('\n');
            ++i;
        } else {
            result.push_back(text[i]);
        }
    }
    return result;
}

} // namespace game
