/*
 * Checks the comma-separated text that carries a whole save: 1219 state fields, then four
 * preferences, each field ended by a comma. Tests build such a text from a list of fields, load it
 * and compare three places: the save object in memory, the save file and the preferences. A load
 * either takes effect or, on a malformed field or a failed write, leaves all three as they were.
 * Positions are zero-based indexes into the split text.
 */
#include "game/save/cloud_save_string.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "save_fixture.h"

namespace game::save_test {
namespace {

using engine::LogLevel;
using engine::store_test::FileSizeLimit;

// A comma always opens a new piece, so "a,b," gives a, b and an empty last piece, and empty text
// gives one empty piece. N terminated fields therefore split into N + 1.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == ',') pieces.emplace_back();
        else pieces.back() += c;
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& fields) {
    std::string text;
    // The last field gets its comma too, as in the game's own string, so Split(Join(fields)) is
    // one empty piece longer than fields.
    for (const std::string& field : fields) text.append(field).push_back(',');
    return text;
}

// A cloud string whose every field differs from the new player's and stays in its range:
// 64-bit counters past the 32-bit range, flags the other way round, and set preferences.
std::vector<std::string> DistinctFields() {
    // The first entries of the cloth list (9..136), the hair list (137..264) and the pet list
    // (265..520). A new player owns these, so here 0 is the value that differs.
    const auto isUnlockEntry0 = [](int i) { return i == 9 || i == 137 || i == 265; };
    std::vector<std::string> fields;
    for (int i = 0; i < CloudSaveString::STATE_FIELD_COUNT; ++i) {
        if (i >= 2 && i <= 6) fields.push_back(std::to_string(5'000'000'000LL + i));
        else if (i >= 1042 && i <= 1169) fields.push_back(i == 1042 ? "False" : "True");
        else if (i >= 9 && i <= 520) fields.push_back(isUnlockEntry0(i) ? "0" : "1");
        else if (i >= 526 && i <= 528) fields.push_back("0");
        else if (i == 1170) fields.push_back("1");
        else if (i >= 521 && i <= 529) fields.push_back(std::to_string(i - 500));
        else fields.push_back(std::to_string(i + 2));
    }
    // These become fields 1219..1222, in the order of PreferenceKeys.
    for (const char* preference : {"2024-05-01T10:00:00", "2024-05-02T11:00:00", "2024-05-03T12:00:00", "7"})
        fields.emplace_back(preference);
    return fields;
}

class CloudSaveStringTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        save = Start();
    }
    // Builds the string anew on each call, so a change to the save or the preferences shows at
    // once.
    std::vector<std::string> Fields() const { return Split(save->GetCloudSaveData()); }
    // The fallback text keeps an absent key apart from one stored as empty. Index i is field 1219
    // + i of the string.
    static std::string Preference(std::size_t i) {
        return engine::Stores::Prefs().GetString(CloudSaveString::PreferenceKeys[i], "<missing>");
    }

    SaveData* save = nullptr;
};

TEST_F(CloudSaveStringTest, ANewPlayersStringHas1223CommaTerminatedFields) {
    const std::string text = save->GetCloudSaveData();
    ASSERT_EQ(text.back(), ',');
    const std::vector<std::string> pieces = Split(text);
    // 1219 state fields, 4 preferences and the empty piece after the final comma.
    ASSERT_EQ(pieces.size(), 1224u);
    EXPECT_EQ(pieces.back(), "");
    EXPECT_EQ(pieces[0], "1");
    EXPECT_EQ(pieces[2], "10000");
    EXPECT_EQ(pieces[3], "900");
    EXPECT_EQ(pieces[9], "1") << "cloth 0 owned";
    EXPECT_EQ(pieces[1042], "True");
    EXPECT_EQ(pieces[1043], "False");
    for (int p = 1219; p <= 1222; ++p) EXPECT_EQ(pieces[p], "None") << p;
}

TEST_F(CloudSaveStringTest, EachFieldSitsAtItsPosition) {
    // Many rows pick the first or last entry of a list, where an entry added or lost would show.
    // ListTemp[511] at 1041 puts ListTemp[0] at 530, the field that NextBossStage raises from 0 to
    // 1.
    const struct {
        std::function<void(SaveData&)> set;
        int position;
        const char* expected;
    } cases[] = {
        {[](SaveData& s) { s.Stage = 33; }, 1, "33"},
        {[](SaveData& s) { s.AddWeaponBox(6); }, 4, "6"},
        {[](SaveData& s) { s.viewWeapon = 12; }, 8, "12"},
        {[](SaveData& s) { s.ListCloth[127] = 1; }, 136, "1"},
        {[](SaveData& s) { s.ListHair[0] = 0; }, 137, "0"},
        {[](SaveData& s) { s.ListPet[255] = 1; }, 520, "1"},
        {[](SaveData& s) { s.CurrentSelectCloth = 5; }, 521, "5"},
        {[](SaveData& s) { s.SelectPet = 8; }, 529, "8"},
        {[](SaveData& s) { s.NextBossStage(); }, 530, "1"},
        {[](SaveData& s) { s.ListTemp[511] = -4; }, 1041, "-4"},
        {[](SaveData& s) { s.listCollection[127] = true; }, 1169, "True"},
        {[](SaveData& s) { s.BossChallenge = 1; }, 1170, "1"},
        {[](SaveData& s) { s.DicEnchantLevelData[eEnchantLevelData::NormalAttack] = 3; }, 1171, "3"},
        {[](SaveData& s) { s.DicEnchantLevelData[eEnchantLevelData::MercenaryTemp3] = 4; }, 1194, "4"},
        {[](SaveData& s) { s.DicMercenaryData[eMercenary::Gladiator01] = 5; }, 1195, "5"},
        {[](SaveData& s) { s.DicMercenaryData[eMercenary::UpdateMercenary12] = 6; }, 1218, "6"},
        {[](SaveData&) { ASSERT_TRUE(engine::Stores::Prefs().SetString("DAILY_QUEST", "2024-01-02")); }, 1221,
         "2024-01-02"},
    };
    for (const auto& c : cases) {
        // Back to a new player's state, so a value set by one case cannot reach the next.
        ASSERT_TRUE(save->InitFirst());
        c.set(*save);
        EXPECT_EQ(Fields().at(static_cast<std::size_t>(c.position)), c.expected) << "position " << c.position;
    }
}

TEST_F(CloudSaveStringTest, LoadingAStringReplacesEveryFieldAndRewritesEveryTag) {
    const std::vector<std::string> fields = DistinctFields();
    const std::string text = Join(fields);
    ASSERT_TRUE(save->LoadCloudData(text));

    EXPECT_EQ(save->GetCloudSaveData(), text);
    EXPECT_EQ(save->GoldCount(), 5'000'000'002LL);
    EXPECT_EQ(save->PurplePosion(), 5'000'000'006LL);
    EXPECT_EQ(Preference(0), "2024-05-01T10:00:00");
    EXPECT_EQ(Preference(3), "7");
    // Every field differs from the new player's, so a tag left unwritten would show here.
    EXPECT_EQ(StoredState(), Memory(save));
    // The restarted save has to read its state from storage, so an equal string shows that the
    // load reached the file and not just memory.
    save = Restart();
    EXPECT_EQ(save->GetCloudSaveData(), text);

    // And through the string and back once more, as every battle scene's start does.
    ASSERT_TRUE(save->LoadCloudData(save->GetCloudSaveData()));
    EXPECT_EQ(save->GetCloudSaveData(), text);
}

TEST_F(CloudSaveStringTest, AStringWithoutThePreferencesKeepsThemButForTheEmptyLastPiece) {
    for (std::size_t i = 0; i < 4; ++i) ASSERT_TRUE(engine::Stores::Prefs().SetString(CloudSaveString::PreferenceKeys[i], "old"));
    std::vector<std::string> fields = DistinctFields();
    // Join still ends with a comma, so the split text has 1220 pieces and the empty one falls on
    // field 1219, the first preference.
    fields.resize(CloudSaveString::STATE_FIELD_COUNT);
    ASSERT_TRUE(save->LoadCloudData(Join(fields)));
    EXPECT_EQ(Fields().at(1218), fields.at(1218));
    EXPECT_EQ(Preference(0), "") << "the empty piece after the final comma";
    EXPECT_EQ(Preference(1), "old");
    EXPECT_EQ(Preference(2), "old");
    EXPECT_EQ(Preference(3), "old");
}

TEST_F(CloudSaveStringTest, NoneBecomesAnEmptyPreferenceAndAnyCaseReadsAFlag) {
    ASSERT_TRUE(engine::Stores::Prefs().SetString("FREE_GEM_BOX", "old"));
    std::vector<std::string> fields = DistinctFields();
    fields[1222] = "None";
    // DistinctFields has True here, so the odd spelling must really be read for entry 1 to come
    // out false.
    fields[1043] = "fAlSe";
    fields[1044] = "TRUE";
    ASSERT_TRUE(save->LoadCloudData(Join(fields)));
    EXPECT_TRUE(engine::Stores::Prefs().HasKey("FREE_GEM_BOX"));
    EXPECT_EQ(Preference(3), "");
    EXPECT_FALSE(save->listCollection[1]);
    EXPECT_TRUE(save->listCollection[2]);
    // An empty preference is written as None again, so the value survives the round trip.
    EXPECT_EQ(Fields().at(1222), "None");
}

TEST_F(CloudSaveStringTest, AMalformedStringChangesNothingAndSaysWhy) {
    // Start from a state unlike both the new player and the strings below.
    std::vector<std::string> start = DistinctFields();
    // DistinctFields gives stage 3, so a bad string whose stage got through would show against 77.
    start[1] = "77";
    ASSERT_TRUE(save->LoadCloudData(Join(start)));
    const std::string before = save->GetCloudSaveData();
    const SaveState storedBefore = StoredState();

    // Changes one field of an otherwise valid string, so the refusal can come from that field
    // alone.
    const auto with = [](int position, std::string value) {
        std::vector<std::string> fields = DistinctFields();
        fields.at(static_cast<std::size_t>(position)) = std::move(value);
        return Join(fields);
    };
    const std::string full = Join(DistinctFields());
    std::vector<std::string> shortOfOne = DistinctFields();
    // 1218 fields and a final comma still split into 1219 pieces: the count passes and the empty
    // last piece fails as a number.
    shortOfOne.resize(CloudSaveString::STATE_FIELD_COUNT - 1);
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty", "", "1 field(s)"},
        {"truncated mid-table", full.substr(0, full.size() / 2), "field(s), the state needs 1219"},
        {"one field short", Join(shortOfOne), "field 1218 (UpdateMercenary12): '' is not an integer"},
        {"letters in a number", with(7, "12a"), "field 7 (myWeapon)"},
        {"a number that is only letters", with(300, "abc"), "field 300 (ListPet35)"},
        {"32-bit overflow", with(0, "2147483648"), "field 0 (Level): '2147483648' is out of range"},
        {"64-bit overflow", with(2, "9223372036854775808"), "field 2 (_goldCount)"},
        {"an empty field", with(530, ""), "field 530 (ListTemp0)"},
        {"a plus sign", with(1, "+5"), "field 1 (Stage)"},
        {"spaces", with(1, " 5"), "field 1 (Stage)"},
        {"not a flag", with(1100, "yes"), "field 1100 (listCollection58): 'yes' is not True or False"},
        {"a number for a flag", with(1042, "1"), "field 1042"},
        {"the last mercenary", with(1218, "x"), "field 1218 (UpdateMercenary12)"},
        // Values of the right type that no game could have written.
        {"a negative stage", with(1, "-3"), "field 1 (Stage): '-3' is outside 1..1000000000"},
        {"stage zero", with(1, "0"), "field 1 (Stage)"},
        {"the highest int as a stage", with(1, "2147483647"), "field 1 (Stage)"},
        {"a level past the top", with(0, "61"), "field 0 (Level): '61' is outside 1..60"},
        {"negative gold", with(2, "-1"), "field 2 (_goldCount)"},
        {"weapon level 0", with(7, "0"), "field 7 (myWeapon)"},
        {"an owned flag of 2", with(20, "2"), "field 20 (ListCloth11): '2' is outside 0..1"},
        {"a worn cloth past the list", with(521, "128"), "field 521 (CurrentSelectCloth)"},
        {"a negative boss stage count", with(530, "-1"), "field 530 (ListTemp0)"},
        {"a boss challenge of 2", with(1170, "2"), "field 1170 (BossChallenge)"},
        {"a negative enchantment", with(1171, "-1"), "field 1171 (NormalAttack)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case, so an error logged for an earlier string cannot satisfy the check
        // below.
        log.lines.clear();
        const engine::Status loaded = save->LoadCloudData(c.text);
        ASSERT_FALSE(loaded);
        // The same reason must reach both the caller and the log.
        EXPECT_NE(loaded.Message().find(c.reason), std::string::npos) << loaded.Message();
        EXPECT_TRUE(log.Has(LogLevel::Error, c.reason));
        EXPECT_EQ(save->GetCloudSaveData(), before) << "memory and preferences unchanged";
        EXPECT_EQ(StoredState(), storedBefore) << "the file unchanged";
    }
}

TEST_F(CloudSaveStringTest, ALoadWhoseWritesFailChangesNothing) {
    const std::string before = save->GetCloudSaveData();
    engine::Status loaded;
    {
        // No room at all: with some, the store's checkpoint and retry would get the load through.
        FileSizeLimit full(0);
        loaded = save->LoadCloudData(Join(DistinctFields()));
    }
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(log.Has(LogLevel::Error, "SaveData.LoadCloudData"));
    EXPECT_EQ(save->GetCloudSaveData(), before) << "memory and the four preferences are put back";
    EXPECT_EQ(StoredState(), SaveState());
    // None of the keys existed before, so putting the preferences back means removing them, not
    // storing empty text.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(engine::Stores::Prefs().HasKey(CloudSaveString::PreferenceKeys[i]));
}

// The preferences a load carries commit with its state, staged in the save file; a program
// that dies before it moves them into the preferences finishes the move at its next start.
TEST_F(CloudSaveStringTest, PreferencesOfALoadCutShortAfterItsCommitArriveAtTheNextStart) {
    ASSERT_TRUE(engine::Stores::Prefs().SetString("GOLD_X2", "old"));
    engine::SaveStore& store = engine::Stores::Save();
    // Does by hand what a load commits, a state value and a staged preference in one batch, and
    // leaves out the move into the preferences.
    ASSERT_TRUE(engine::WriteBatch(store, [&] {
        if (engine::Status saved = store.SaveInt(Id("Stage"), 55); !saved) return saved;
        return store.StageText("GOLD_X2", "2024-05-01T10:00:00");
    }));
    EXPECT_EQ(Preference(0), "old") << "as the dead program left it";
    save = Restart();
    EXPECT_EQ(save->Stage, 55);
    EXPECT_EQ(Preference(0), "2024-05-01T10:00:00");
    ASSERT_TRUE(store.StagedTexts());
    EXPECT_TRUE(store.StagedTexts()->empty());

    ASSERT_TRUE(save->LoadCloudData(Join(DistinctFields())));
    EXPECT_TRUE(store.StagedTexts()->empty()) << "a whole load leaves nothing staged";
}

} // namespace
} // namespace game::save_test
