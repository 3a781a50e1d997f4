// The shipped String table must answer every key the game looks up: the text lookup has no
// fallback, so a missing key, an empty text or a lost placeholder is a data defect that only
// shows on screen. The list below is the game's own use of the table, family by family.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/paths.h"
#include "engine/store/text_assets.h"
#include "game/data/cloth_data_table.h"
#include "game/data/enchant_data_table.h"
#include "game/data/game_data_manager.h"
#include "game/data/hair_data_table.h"
#include "game/data/material_data_table.h"
#include "game/data/mercenary_resource_data_table.h"
#include "game/data/pet_data_table.h"
#include "game/data/quest_data_table.h"
#include "game/data/shop_data_table.h"
#include "game/data/string_data_table.h"
#include "game/data/weapon_data_table.h"
#include "game/frame/enum_util.h"
#include "game/ui/ui_unsaved_notice.h"

namespace game {
namespace {

struct KeyUse {
    std::string key;
    int placeholders = 0;  // the caller fills {0} .. {placeholders - 1}
};

class KeyList {
public:
    void Add(std::string key, int placeholders = 0) { _keys.push_back({std::move(key), placeholders}); }
    void AddAll(std::initializer_list<const char*> keys) {
        for (const char* key : keys) Add(key);
    }

    // "Idle_CharacterSpeech_{0}" with 0 .. count - 1 in plain decimal.
    void AddNumbered(std::string_view prefix, int count) {
        for (int i = 0; i < count; ++i) Add(std::string(prefix) + std::to_string(i));
    }

    // "Tutorial_Weapon01" .. with two-digit numbers first .. last.
    void AddTwoDigit(std::string_view prefix, int first, int last) {
        for (int i = first; i <= last; ++i) Add(std::string(prefix) + (i < 10 ? "0" : "") + std::to_string(i));
    }

    std::vector<KeyUse> Take() && { return std::move(_keys); }

private:
    std::vector<KeyUse> _keys;
};

// The top-talk families and the number of lines each one draws from.
struct SpeechFamily {
    std::string_view prefix;
    int count;
};
constexpr SpeechFamily kSpeechFamilies[] = {
    {"Idle_CharacterSpeech_", 100},    {"Weapon_CharacterSpeech_", 20},  {"Enchant_CharacterSpeech_", 10},
    {"MyRoom_CharacterSpeech_", 10},   {"Mercenary_CharacterSpeech_", 10}, {"Shop_CharacterSpeech_", 20},
    {"Boss_CharacterSpeech_", 10},     {"WithMercenary_CharacterSpeech_", 20},
};

KeyList BuildUsedKeys() {
    KeyList list;

    for (const SpeechFamily& family : kSpeechFamilies) list.AddNumbered(family.prefix, family.count);

    list.AddTwoDigit("Tutorial_Weapon", 1, 9);
    list.AddTwoDigit("Tutorial_Enchant", 1, 6);
    list.AddTwoDigit("Tutorlal_MyRoom", 1, 10);
    list.AddTwoDigit("Tutorial_Mercenary", 1, 10);

    for (std::string_view mood : {"SMILE", "SHY", "SAD", "TUTORIAL"})
        list.AddTwoDigit("MAIL_" + std::string(mood) + "_MESSAGE_", 1, 10);

    // A redeemed coupon's success text is keyed by its used-flag.
    list.Add("Coupon_Event01");
    list.Add("Coupon_Event02");
    list.AddTwoDigit("Coupon_Daily", 1, 25);
    for (std::string_view gems : {"110", "580", "1250", "6500"})
        for (std::string_view series : {"", "_2", "_3", "_4"})
            list.Add("Coupon_Gem" + std::string(gems) + std::string(series));
    list.AddTwoDigit("Coupon_Update", 1, 25);

    // Announcements of the content locks of the main scene, one per lock kind.
    for (std::string_view content : {"BottomEnchant", "BottomMercenary", "BottomMyRoom", "EnchantSpecial",
                                     "EnchantRandom", "EnchantMercenary", "BossStart", "DailyQuestStart"})
        list.Add("Dialogue_ContentsUnLock_" + std::string(content));

    // Colour templates of the inventory labels.
    list.Add("StringColor_Black", 1);
    list.Add("StringColor_Grey", 1);

    // Common popups and reward buttons.
    list.AddAll({"CommonPopup_Button_Confirm", "CommonPopup_Button_Yes", "CommonPopup_Button_No",
                 "CommonPopup_Button_FreeUse", "CommonPopup_Button_ADUse", "Daily_QuestPopup_Title"});

    // The connecting overlay of the cloud save.
    list.Add("Connecting_GuideText");

    // The notice that progress is only in memory.
    list.Add(UIUnsavedNotice::kDiskFullKey, 1);
    list.Add(UIUnsavedNotice::kWriteErrorKey, 1);

    // The save code popup of the settings.
    list.AddAll({"Setting_SaveCode", "SaveCode_Title", "SaveCode_Copy", "SaveCode_Paste", "SaveCode_Load",
                 "SaveCode_PasteHint", "SaveCode_Copied", "SaveCode_Imported"});
    list.Add("SaveCode_Confirm", 3);
    list.Add("SaveCode_Refused", 1);

    // Merge board, weapon box, level-up popup and pet book.
    list.Add("Pet_HaveAndMaxCount", 2);
    list.Add("CommonPopup_DeletePet_GuideText", 1);
    list.Add("Character_Levelup_Text", 1);
    list.AddAll({"ToastPopup_FullSlot_GuideText", "ToastPopup_GoldLack_GuideText",
                 "ToastPopup_MergePetDisagree_GuideText", "MergeManager_Instance_SetToastPopup",
                 "MergeWeaponMax", "Dialogue_PetBox_SlotLackGuideText",
                 "CommonPopup_CantUseGuide_LackBingoBox", "Dialogue_PetBook_DisalbePetTouch"});

    // Main menu switch.
    list.AddAll({"Dialogue_MergeMenuMoveLock_GuideText", "Dialogue_WorkingRoomCantEnter_GuideText",
                 "Dialogue_FullLevel_GuideText"});

    // Enchant and mercenary menus.
    list.Add("Gem_Enchant_Question", 1);
    list.Add("PopupText_Mercenary_StageLack", 1);
    list.Add("Common_NeedStage", 1);
    list.AddAll({"ToastPopup_EnchantMax", "Dialogue_EnchnatFail", "MAX LEVEL"});

    // My room.
    list.Add("MyRoom_ClothHairPopup_CharacterLevelCut", 1);
    list.Add("MyRoom_BuyPopup_NoticeText", 1);
    list.AddAll({"MyRoom_ClothHairPopup_Icon_Cloth", "MyRoom_ClothHairPopup_Icon_Hair",
                 "MyRoom_ClothHairPopup_Choice_NoticeText", "MyRoom_ClothHairPopup_NoticeText_LevelLack",
                 "MyRoom_ClothHairPopup_NoticeText_GemLack", "MyRoom_ClothHairPopup_NoticeText_GoldLack",
                 "MyRoom_ClothHairPopup_NoticeText_GetItem", "MyRoom_BuyAndInfoPopup_Icon_Buy",
                 "MyRoom_BuyPopup_Icon_Cancel"});
    for (std::string_view bonus : {"AddAttack", "AddCriAttack", "AddCriChance", "MercenaryAddAttack",
                                   "MercenaryAddCriAttack", "MercenaryAddCriChance"})
        list.Add("ClothHair_StatDescripton_" + std::string(bonus), 1);

    // Work room.
    list.Add("BingoPoint_GetOver");
    list.Add("BingoResetTicketPopup_TicketLackGuidText");

    // Buffs, reward buttons and the bonus witch.
    list.Add("ADS_RESULT_GOLD_X2", 1);
    list.Add("ADS_RESULT_WEAPON_BOX_GET", 1);
    list.Add("BounsWitchThreeOrSixResult", 1);
    list.AddAll({"CommonPopup_FreeBuffGuideText_Gold", "CommonPopup_ADGuideText_FreeDeleteAds",
                 "CommonPopup_DailyQuestStart", "CommonPopup_TimeFreeGemDeleteAds",
                 "CommonPopup_TimeFreeGem_Get", "CommonPopup_BuffCoolTimeGuideText",
                 "BounsWitchThreeOrSixDeleteAds"});

    // Shop.
    list.Add("CommonPopup_Shop_UseGemGuideText", 2);
    list.Add("CommonPopup_Shop_BuyCompleteSandGlass", 1);
    list.Add("CommonPopup_Shop_LackGemGuideText");

    // Boss scene.
    list.Add("Boss_PopupText_Enter", 2);
    list.Add("Boss_PopupText_Reward", 2);
    list.Add("Boss_PopupText_Giveup");
    list.Add("Dialogue_Boss_Lose");

    // Return popup.
    list.Add("Enter_Popup_Info", 1);
    list.Add("Enter_Popup_After", 1);

    // Settings: cloud load and coupon messages.
    list.AddAll({"Load_CloudData_YesOrNo", "CommonPopup_Coupon_UseGuideText",
                 "CommonPopup_Coupon_UsedInfoGuideText", "CommonPopup_Coupon_InexistentInfo"});
    // Settings panel labels, the quit confirmation and the failures of the coupon list and the cloud load.
    list.AddAll({"Setting_Title", "Setting_Music", "Setting_Sound", "Setting_Notification", "Setting_CloudSave",
                 "Setting_CloudLoad", "Setting_CouponHint", "Setting_CouponUse", "Setting_Community", "Setting_Exit", "Setting_QuietWhenMinimized", "Banner_BossCome",
                 "Banner_LastBossCome", "Banner_BossLoss",
                 "Setting_Exit_GuideText", "CommonPopup_Coupon_ListBroken", "CommonPopup_CloudLoad_Fail"});
    list.Add("Setting_FrameRate", 1);
    // Titles of the main scene's side panels and buttons.
    list.AddAll({"WorkingRoom_Title", "WorkingRoom_Shop", "Mail_Title", "Main_MiniGame"});

    return list;
}

const std::vector<KeyUse>& UsedKeys() {
    static const std::vector<KeyUse> keys = BuildUsedKeys().Take();
    return keys;
}

// A String key that a shipped table names, with the row that names it.
struct TableReference {
    std::string row;
    std::string key;
    int placeholders = 0;
};

struct TableReferences {
    std::vector<TableReference> keys;
    std::vector<std::string> loadErrors;

    bool Loaded(const engine::Status& status) {
        if (!status) loadErrors.push_back(status.Message());
        return status.IsOk();
    }
    void Add(std::string row, std::string key, int placeholders = 0) {
        keys.push_back({std::move(row), std::move(key), placeholders});
    }
};

template <typename Key>
std::string RowName(std::string_view table, const Key& key) {
    if constexpr (std::is_enum_v<Key>)
        return std::string(table) + " " + EnumUtil::NameOf(key);
    else
        return std::string(table) + " " + std::to_string(key);
}

// Notes the keys in the given text columns of every row of a table that loaded.
template <typename Table, typename Record>
void AddColumns(TableReferences& refs, std::string_view name, const Table& table, const engine::Status& loaded,
                std::initializer_list<std::string Record::*> columns) {
    if (!refs.Loaded(loaded)) return;
    for (const auto& [key, record] : table._data)
        for (std::string Record::*column : columns) refs.Add(RowName(name, key), record.*column);
}

// The names and descriptions that the game shows from the other tables.
TableReferences KeysNamedByShippedTables() {
    TableReferences refs;
    WeaponDataTable weapons;
    AddColumns(refs, "Weapon", weapons, weapons.ReadScriptData(), {&WeaponData::Weapon_Name_StringID});
    HairDataTable hairs;
    AddColumns(refs, "Hair", hairs, hairs.ReadScriptData(),
               {&ItemData::NameStringId, &ItemData::Item_UniqueText_StringId});
    ClothDataTable cloths;
    AddColumns(refs, "Cloth", cloths, cloths.ReadScriptData(),
               {&ItemData::NameStringId, &ItemData::Item_UniqueText_StringId});
    MaterialDataTable materials;
    AddColumns(refs, "Material", materials, materials.ReadScriptData(), {&MaterialData::NameStringId});
    PetDataTable pets;
    AddColumns(refs, "Pet", pets, pets.ReadScriptData(), {&PetData::NameStringId});
    EnchantDataTable enchants;
    AddColumns(refs, "Enchant", enchants, enchants.ReadScriptData(), {&EnchantData::Name});
    ShopDataTable shop;
    AddColumns(refs, "Shop", shop, shop.ReadScriptData(), {&ShopData::NameStringId, &ShopData::DescStringId});
    MercenaryResourceDataTable mercenaries;
    AddColumns(refs, "Mercenary", mercenaries, mercenaries.Init(),
               {&MercenaryResourceData::Name, &MercenaryResourceData::AbleText});
    QuestDataTable quests;
    AddColumns(refs, "Quest", quests, quests.ReadScriptData(), {&QuestData::NameStringId});
    // Every quest but quest 0 shows its goal in its description.
    for (const auto& [idx, quest] : quests._data) refs.Add(RowName("Quest", idx), quest.DescStringId, idx == 0 ? 0 : 1);
    return refs;
}

// The placeholder numbers ({0}, {1}, ...) that a text contains.
std::set<int> PlaceholdersIn(std::string_view text) {
    std::set<int> found;
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        const std::size_t close = text.find('}', at);
        if (close == std::string_view::npos) break;
        const std::string_view inside = text.substr(at + 1, close - at - 1);
        if (!inside.empty() && inside.find_first_not_of("0123456789") == std::string_view::npos)
            found.insert(std::stoi(std::string(inside)));
    }
    return found;
}

// Notes each language of `data` whose text does not hold exactly {0} .. {count - 1}: a lost
// placeholder hides the number the player needs (a price, a stage), an extra one shows up raw.
void NotePlaceholderMismatch(const std::string& label, const StringData& data, int count,
                             std::vector<std::string>& wrong) {
    std::set<int> expected;
    for (int i = 0; i < count; ++i) expected.insert(i);
    if (PlaceholdersIn(data.Kor) != expected) wrong.push_back(label + " (Kor): " + data.Kor);
    if (PlaceholdersIn(data.Eng) != expected) wrong.push_back(label + " (Eng): " + data.Eng);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

// Reads the String table shipped in the asset folder, not a fixture another test left behind.
class ShippedStringTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        _previousAssetDir = new std::filesystem::path(engine::Paths::AssetDir());
        engine::Paths::SetAssetDir(IDLEMERGE_ASSET_DIR);
        engine::TextAssets::ClearPut();
        _table = new StringDataTable();
        _loaded = new engine::Status(_table->ReadScriptData());
    }
    static void TearDownTestSuite() {
        engine::Paths::SetAssetDir(*_previousAssetDir);
        delete _loaded;
        delete _table;
        delete _previousAssetDir;
    }
    void SetUp() override { ASSERT_TRUE(_loaded->IsOk()) << _loaded->Message(); }

    static const StringData* Find(std::string_view key) { return _table->GetStringData(key); }

    static inline std::filesystem::path* _previousAssetDir = nullptr;
    static inline StringDataTable* _table = nullptr;
    static inline engine::Status* _loaded = nullptr;
};

TEST_F(ShippedStringTable, HoldsEveryKeyTheGameLooksUp) {
    std::vector<std::string> missing;
    for (const KeyUse& use : UsedKeys())
        if (!Find(use.key)) missing.push_back(use.key);
    EXPECT_TRUE(missing.empty()) << missing.size() << " keys missing from the String table:" << Joined(missing);
}

TEST_F(ShippedStringTable, GivesAKoreanAndAnEnglishTextForEveryKey) {
    std::vector<std::string> empty;
    for (const KeyUse& use : UsedKeys()) {
        const StringData* data = Find(use.key);
        if (!data) continue;  // reported as missing above
        if (data->Kor.empty()) empty.push_back(use.key + " (Kor)");
        if (data->Eng.empty()) empty.push_back(use.key + " (Eng)");
    }
    EXPECT_TRUE(empty.empty()) << "texts without words:" << Joined(empty);
}

TEST_F(ShippedStringTable, HoldsEveryKeyTheShippedTablesName) {
    const TableReferences refs = KeysNamedByShippedTables();
    EXPECT_TRUE(refs.loadErrors.empty()) << "tables that did not load:" << Joined(refs.loadErrors);
    std::vector<std::string> missing;
    std::vector<std::string> wrong;
    for (const TableReference& ref : refs.keys) {
        const StringData* data = Find(ref.key);
        if (!data) {
            missing.push_back(ref.row + " names '" + ref.key + "'");
            continue;
        }
        if (data->Kor.empty() || data->Eng.empty())
            missing.push_back(ref.row + " names '" + ref.key + "' without a text");
        NotePlaceholderMismatch(ref.row + " '" + ref.key + "'", *data, ref.placeholders, wrong);
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " table references the String table cannot answer:"
                                 << Joined(missing);
    EXPECT_TRUE(wrong.empty()) << "table texts whose placeholders do not match their callers:" << Joined(wrong);
}

TEST_F(ShippedStringTable, TextsCarryExactlyThePlaceholdersTheirCallersFill) {
    std::vector<std::string> wrong;
    for (const KeyUse& use : UsedKeys())
        if (const StringData* data = Find(use.key)) NotePlaceholderMismatch(use.key, *data, use.placeholders, wrong);
    EXPECT_TRUE(wrong.empty()) << "texts whose placeholders do not match their callers:" << Joined(wrong);
}

// The only escape the lookup knows is backslash + "n"; any other backslash ("\N", "\t", a
// doubled one) reaches the screen as it stands.
TEST_F(ShippedStringTable, ShownTextsKeepNoBackslash) {
    GameDataManager data;
    const engine::Status loaded = data.Load();
    ASSERT_TRUE(loaded.IsOk()) << loaded.Message();
    std::vector<std::string> keys;
    for (const KeyUse& use : UsedKeys()) keys.push_back(use.key);
    for (const TableReference& ref : KeysNamedByShippedTables().keys) keys.push_back(ref.key);

    std::vector<std::string> raw;
    for (LanguageState language : {LanguageState::Korean, LanguageState::English}) {
        data.state = language;
        for (const std::string& key : keys) {
            const std::string shown = data.GetStringData(key);
            if (shown.find('\\') != std::string::npos)
                raw.push_back(key + " (" + EnumUtil::NameOf(language) + "): " + shown);
        }
    }
    EXPECT_TRUE(raw.empty()) << "texts that show a backslash:" << Joined(raw);
}

// The top talk draws hundreds of lines over a session; a copied line is a data slip.
TEST_F(ShippedStringTable, CharacterSpeechLinesAreAllDifferent) {
    std::map<std::string, std::string> firstKeyOfText;
    std::vector<std::string> repeated;
    for (const SpeechFamily& family : kSpeechFamilies) {
        for (int i = 0; i < family.count; ++i) {
            const std::string key = std::string(family.prefix) + std::to_string(i);
            const StringData* data = Find(key);
            if (!data) continue;
            for (const std::string* text : {&data->Kor, &data->Eng}) {
                auto [it, added] = firstKeyOfText.emplace(*text, key);
                if (!added) repeated.push_back(key + " repeats " + it->second + ": " + *text);
            }
        }
    }
    EXPECT_TRUE(repeated.empty()) << "repeated speech lines:" << Joined(repeated);
}

TEST(StringPlaceholders, FindsNumberedPlaceholdersOnly) {
    EXPECT_EQ(PlaceholdersIn("{1}번째 보스 입장료 {0}"), (std::set<int>{0, 1}));
    EXPECT_EQ(PlaceholdersIn("<color=#000000>{0}</color>"), (std::set<int>{0}));
    EXPECT_TRUE(PlaceholdersIn("{name} {} { 0} no brace").empty());
}

} // namespace
} // namespace game
