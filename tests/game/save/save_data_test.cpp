/*
 * Takes the player's save object through start-up, single operations, currency events, failed
 * writes and damaged files, and compares what it holds in memory with what the store holds.
 * Operations write before they return, while currency events arrive only on the next frame, so
 * tests step the driver before looking at them. Failures are forced by a file size limit that
 * lives in its own block, and its end gives the room back. Damaged values are written with raw SQL
 * while the stores are closed, then met by a fresh start.
 */
#include "game/save/save_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "game/data/data_fixture.h"
#include "game/data/game_data_manager.h"
#include "game/frame/enum_util.h"
#include "save_fixture.h"

namespace game::save_test {
namespace {

using engine::LogLevel;
using engine::store_test::FileSizeLimit;

class SaveDataTest : public SaveFixture {};

// ---- Start-up -------------------------------------------------------------------------------

TEST_F(SaveDataTest, FirstStartWritesTheNewPlayerUnderEveryTagAndASecondStartLoadsIt) {
    // The missing file is what sends Start down the new-player path; with a file present it would
    // load instead.
    ASSERT_FALSE(engine::Stores::Save().Exists(SaveData::filename));
    SaveData* save = Start();
    ASSERT_EQ(save, SaveData::instance());
    EXPECT_TRUE(engine::Stores::Save().Exists(SaveData::filename));

    struct Expected {
        const char* tag;
        std::int64_t value;
    };
    // For the lists the first and the last entry stand for the rest: cloth and hair end at 127,
    // pets at 255 and temp data at 511.
    const Expected ints[] = {
        {"Level", 1},          {"Stage", 1},          {"_goldCount", 10000},   {"_gemCount", 900},
        {"_bluePosion", 0},    {"_greenPosion", 1},   {"_purplePosion", 0},    {"myPet", 1},
        {"myWeapon", 1},       {"viewWeapon", 1},     {"ListCloth0", 1},       {"ListCloth1", 0},
        {"ListCloth127", 0},   {"ListHair0", 1},      {"ListHair127", 0},      {"ListPet0", 1},
        {"ListPet255", 0},     {"CurrentSelectCloth", 0}, {"CurrentSelectHair", 0}, {"BingoResetLevel", 0},
        {"BingoPoint", 0},     {"Exp", 0},            {"AdsFreeGold", 1},      {"AdsFreeExp", 1},
        {"AdsFreeSppedUp", 1}, {"SelectPet", 0},      {"ListTemp0", 0},        {"ListTemp511", 0},
        {"BossChallenge", 0},  {"NormalAttack", 0},   {"MercenaryTemp3", 0},   {"Gladiator01", 0},
        {"UpdateMercenary12", 0},
    };
    for (const Expected& e : ints) EXPECT_EQ(StoredLong(e.tag), e.value) << e.tag;
    EXPECT_EQ(StoredBool("listCollection0"), true);
    EXPECT_EQ(StoredBool("listCollection127"), false);
    // One past the end of each list must have no tag at all, which is different from a tag holding
    // 0.
    for (const char* beyond : {"ListCloth128", "ListHair128", "ListPet256", "ListTemp512", "listCollection128", "Max"})
        EXPECT_EQ(StoredLong(beyond), std::nullopt) << beyond;

    // A default-constructed SaveState is the new player, so this one comparison covers the fields
    // the table above leaves out.
    EXPECT_EQ(Memory(save), SaveState());
    EXPECT_EQ(StoredState(), SaveState());
    save = Restart();
    EXPECT_EQ(Memory(save), SaveState());
    EXPECT_EQ(save->GoldCount(), 10000);
    EXPECT_EQ(save->GemCount(), 900);
    EXPECT_EQ(save->ResetTicket(), 1);
    EXPECT_EQ(save->GetTempData(eTempData::Coupon_Update25), 0);
    // Covers both starts: neither creating the new player nor loading it back may report a missing
    // or unreadable tag.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SaveDataTest, AfterARestartTheWornCostumesAreAlsoTheRememberedSelection) {
    SaveData* save = Start();
    save->SaveCurrentCloth(3);
    save->SaveCurrentHair(2);
    // Within a session the two selections drift apart: the worn cloth is 3 while the remembered
    // one is still 0. Only the load after the restart brings them together.
    EXPECT_EQ(save->BeforeSelectCloth, 0) << "only the dressing room's opening copies the selection";
    save = Restart();
    EXPECT_EQ(save->CurrentSelectCloth, 3);
    EXPECT_EQ(save->CurrentSelectHair, 2);
    EXPECT_EQ(save->BeforeSelectCloth, 3);
    EXPECT_EQ(save->BeforeSelectHair, 2);
}

TEST_F(SaveDataTest, StartUpInitialisesTheBusSoACurrencyEventIsDeliveredOnTheNextFrame) {
    SaveData* save = Start();
    save->AddGold(5);
    EXPECT_TRUE(currency.seen.empty()) << "never synchronous";
    driver.StepFrames(1);
    // A Currency lists gems, gold and weapon boxes in that order, so the 5 gold turn 10000 into
    // 10005 in the middle.
    EXPECT_EQ(currency.seen, (std::vector<Currency>{{900, 10005, 0}}));
}

TEST_F(SaveDataTest, AFileLackingTagsIsNotRepairedWithNewPlayerValues) {
    // One tag is enough for the save file to exist, so the start loads it and does not create a
    // new player. Every other field is then missing and reads as 0, before clamping.
    ASSERT_TRUE(engine::Stores::Save().SaveInt(Id("Stage"), 7));
    SaveData* save = Start();
    EXPECT_EQ(save->Stage, 7);
    EXPECT_EQ(save->Level, 1) << "0, clamped into 1..60";
    EXPECT_EQ(save->GoldCount(), 0);
    EXPECT_EQ(save->ListCloth[0], 0);
    EXPECT_FALSE(save->listCollection[0]);
    // The error names the first missing tag, so a file lacking hundreds of them can still be
    // recognised from the log.
    EXPECT_TRUE(log.Has(LogLevel::Error, "first 'Level'"));
    EXPECT_EQ(StoredLong("Level"), std::nullopt) << "loading writes nothing";
}

// ---- Tags of single operations --------------------------------------------------------------

struct TagCase {
    const char* name;
    // Runs on a save freshly reset to the new player, so the expected value counts from there: one
    // added enchant gives 1, one more stage gives 2.
    std::function<void(SaveData&)> operation;
    const char* tag;
    // Expected both under the tag and in memory. It has to differ from the new player's value, or
    // the check that the state changed at all would fail.
    std::int64_t stored;
    // Reads the field that belongs to the tag, which catches an operation that stores one entry
    // and changes another in memory.
    std::function<std::int64_t(const SaveData&)> inMemory;
};

TEST_F(SaveDataTest, EachOperationWritesItsOwnTagWithTheNewValue) {
    // Temp data is stored under its number and not its name: Quest3Progress is 69, so its tag is
    // ListTemp69, and Coupon_Update25 is ListTemp122.
    const TagCase cases[] = {
        {"enchant", [](SaveData& s) { s.SaveAddEnchant(eEnchantLevelData::RandomCriChance); }, "RandomCriChance", 1,
         [](const SaveData& s) { return s.DicEnchantLevelData[eEnchantLevelData::RandomCriChance]; }},
        {"mercenary", [](SaveData& s) { s.SaveAddMercenary(eMercenary::Wizard01); }, "Wizard01", 1,
         [](const SaveData& s) { return s.DicMercenaryData[eMercenary::Wizard01]; }},
        {"hire", [](SaveData& s) { s.SaveAddMercenary(eMercenary::Archer02); }, "Archer02", 1,
         [](const SaveData& s) { return s.DicMercenaryData[eMercenary::Archer02]; }},
        {"quest", [](SaveData& s) { s.AddTempData(eTempData::Quest3Progress); }, "ListTemp69", 1,
         [](const SaveData& s) { return s.ListTemp[69]; }},
        {"coupon", [](SaveData& s) { s.SetTempData(eTempData::Coupon_Update25, 7); }, "ListTemp122", 7,
         [](const SaveData& s) { return s.GetTempData(eTempData::Coupon_Update25); }},
        {"cloth", [](SaveData& s) { s.SaveListCloth(0, 0); }, "ListCloth0", 0,
         [](const SaveData& s) { return s.ListCloth[0]; }},
        {"hair", [](SaveData& s) { s.SaveListHair(127, 1); }, "ListHair127", 1,
         [](const SaveData& s) { return s.ListHair[127]; }},
        {"weapon", [](SaveData& s) { s.SaveMyWeapon(7); }, "myWeapon", 7, [](const SaveData& s) { return s.myWeapon; }},
        {"view", [](SaveData& s) { s.SaveViewWeapon(4); }, "viewWeapon", 4,
         [](const SaveData& s) { return s.viewWeapon; }},
        {"worn hair", [](SaveData& s) { s.SaveCurrentHair(9); }, "CurrentSelectHair", 9,
         [](const SaveData& s) { return s.CurrentSelectHair; }},
        {"ads gold", [](SaveData& s) { s.UseAdsFreeGold(); }, "AdsFreeGold", 0,
         [](const SaveData& s) { return s.AdsFreeGold; }},
        {"ads exp", [](SaveData& s) { s.UseAdsFreeExp(); }, "AdsFreeExp", 0,
         [](const SaveData& s) { return s.AdsFreeExp; }},
        {"ads speed", [](SaveData& s) { s.UseAdsFreeSppedUp(); }, "AdsFreeSppedUp", 0,
         [](const SaveData& s) { return s.AdsFreeSppedUp; }},
        {"stage", [](SaveData& s) { EXPECT_EQ(s.NextStage(), 2); }, "Stage", 2,
         [](const SaveData& s) { return s.Stage; }},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData* save = Start();
        // All cases share one folder, so Start loads what the previous case wrote; the reset keeps
        // one case from leaking into the next.
        ASSERT_TRUE(save->InitFirst());
        c.operation(*save);
        EXPECT_EQ(StoredLong(c.tag), c.stored);
        EXPECT_EQ(c.inMemory(*save), c.stored);
        EXPECT_EQ(StoredState(), Memory(save)) << "no other tag changed";
        // Guards against an operation that does nothing, for which file and memory would agree
        // just as well.
        EXPECT_NE(StoredState(), SaveState());
        engine::Object::Destroy(save->gameObject());
        driver.StepFrames(1);
    }
}

TEST_F(SaveDataTest, UnlockListsIgnoreIndexesTheyDoNotHold) {
    SaveData* save = Start();
    const SaveState before = StoredState();
    // The lists hold 128 entries, 0 to 127. An index of 200, -1 or 128 must neither touch memory
    // nor create a tag, and asking about such an index answers that it is locked.
    save->SaveListCloth(200, 1);
    save->SaveListCloth(-1, 1);
    save->SaveListHair(128, 1);
    EXPECT_EQ(Memory(save), before);
    EXPECT_EQ(StoredState(), before);
    EXPECT_EQ(StoredLong("ListCloth200"), std::nullopt);
    EXPECT_FALSE(save->IsUnlockCloth(200));
    EXPECT_FALSE(save->IsUnlockHair(-1));
    EXPECT_TRUE(save->IsUnlockCloth(0));
    save->SaveListHair(3, 1);
    EXPECT_TRUE(save->IsUnlockHair(3));
}

TEST_F(SaveDataTest, BossChallengeMovesTheStageBackAndForthAndBossStagesCount) {
    SaveData* save = Start();
    // Nine steps from stage 1 reach stage 10, leaving room to move one back.
    for (int i = 1; i < 10; ++i) save->NextStage();
    ASSERT_EQ(save->Stage, 10);
    // Starting the challenge steps back from 10 to 9 and sets the flag; ending it steps forward to
    // 10 and clears it. The stage and the flag are two tags and both must be stored, or a restart
    // would load a stage that does not fit the flag.
    save->SetBossChallenge(true);
    EXPECT_EQ(save->Stage, 9);
    EXPECT_EQ(save->BossChallenge, 1);
    EXPECT_EQ(StoredLong("Stage"), 9);
    EXPECT_EQ(StoredLong("BossChallenge"), 1);
    save->SetBossChallenge(false);
    EXPECT_EQ(save->Stage, 10);
    EXPECT_EQ(save->BossChallenge, 0);
    EXPECT_EQ(StoredLong("Stage"), 10);
    EXPECT_EQ(StoredLong("BossChallenge"), 0);

    // Boss stages are counted in temp data entry 0, apart from Stage, hence the tag ListTemp0.
    save->NextBossStage();
    save->NextBossStage();
    EXPECT_EQ(save->GetBossStage(), 2);
    EXPECT_EQ(StoredLong("ListTemp0"), 2);
}

// ---- Currencies -----------------------------------------------------------------------------

struct CurrencyCase {
    const char* name;
    // Sets up a starting balance. Its events are delivered and dropped before the operation runs,
    // so they do not count towards the expected one.
    std::function<void(SaveData&)> prepare;
    std::function<void(SaveData&)> operation;
    // Gems, gold and weapon boxes after the operation, all three even when only one of them
    // changed.
    Currency expected;
    const char* tag;
    std::int64_t stored;
};

TEST_F(SaveDataTest, EachCurrencyOperationPublishesTheThreeTotalsOnceAndWritesItsTag) {
    const auto none = [](SaveData&) {};
    // The edge rows stop at a limit instead of wrapping. Removing 3 boxes from 1 gives 0, not -2.
    // Adding 5 to the highest value less 1 stays at the highest. Removing the lowest 64-bit value
    // would add 2^63, one more than the type holds, so it ends at the highest too.
    const CurrencyCase cases[] = {
        {"AddGold", none, [](SaveData& s) { s.AddGold(250); }, {900, 10250, 0}, "_goldCount", 10250},
        {"SaveGold", none, [](SaveData& s) { s.SaveGold(40); }, {900, 40, 0}, "_goldCount", 40},
        {"AddGem", none, [](SaveData& s) { s.AddGem(-100); }, {800, 10000, 0}, "_gemCount", 800},
        {"SaveGem", none, [](SaveData& s) { s.SaveGem(5); }, {5, 10000, 0}, "_gemCount", 5},
        {"AddWeaponBox", none, [](SaveData& s) { s.AddWeaponBox(4); }, {900, 10000, 4}, "_bluePosion", 4},
        {"RemoveWeaponBox", [](SaveData& s) { s.AddWeaponBox(3); }, [](SaveData& s) { s.RemoveWeaponBox(2); },
         {900, 10000, 1}, "_bluePosion", 1},
        {"RemoveWeaponBox clamps", [](SaveData& s) { s.AddWeaponBox(1); }, [](SaveData& s) { s.RemoveWeaponBox(3); },
         {900, 10000, 0}, "_bluePosion", 0},
        {"AddGold saturates", [](SaveData& s) { s.SaveGold(std::numeric_limits<std::int64_t>::max() - 1); },
         [](SaveData& s) { s.AddGold(5); }, {900, std::numeric_limits<std::int64_t>::max(), 0}, "_goldCount",
         std::numeric_limits<std::int64_t>::max()},
        {"RemoveWeaponBox of a huge negative count saturates", none,
         [](SaveData& s) { s.RemoveWeaponBox(std::numeric_limits<std::int64_t>::min()); },
         {900, 10000, std::numeric_limits<std::int64_t>::max()}, "_bluePosion",
         std::numeric_limits<std::int64_t>::max()},
    };
    for (const CurrencyCase& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData* save = Start();
        ASSERT_TRUE(save->InitFirst());
        c.prepare(*save);
        // Flushes the events of the preparation, so that what is seen afterwards was published by
        // the operation alone.
        driver.StepFrames(1);
        currency.seen.clear();

        c.operation(*save);
        EXPECT_EQ(StoredLong(c.tag), c.stored) << "written before the operation returns";
        EXPECT_TRUE(currency.seen.empty()) << "delivered on the next frame, not during the call";
        driver.StepFrames(1);
        // Comparing with a vector of exactly one entry also catches an operation that publishes
        // twice.
        EXPECT_EQ(currency.seen, std::vector<Currency>{c.expected});
        EXPECT_EQ((Currency{save->GemCount(), save->GoldCount(), save->WeaponBox()}), c.expected);
        engine::Object::Destroy(save->gameObject());
        driver.StepFrames(1);
    }
}

TEST_F(SaveDataTest, GemChangesAskTheDressingRoomToRefreshAfterWriting) {
    SaveData* save = Start();
    std::vector<std::optional<std::int64_t>> storedAtRefresh;
    // The callback reads the store and not the object, so what it records shows whether the write
    // came before the refresh. The 910 and 3 below are the new totals, already stored.
    SaveData::SetDressingRoomRefresh([&] { storedAtRefresh.push_back(StoredLong("_gemCount")); });
    save->AddGem(10);
    save->SaveGem(3);
    save->AddGold(10);
    // The callback holds a reference to the local vector, so it has to be removed before the test
    // ends. The gem added afterwards shows that a removed callback is no longer called.
    SaveData::SetDressingRoomRefresh(nullptr);
    save->AddGem(1);
    EXPECT_EQ(storedAtRefresh, (std::vector<std::optional<std::int64_t>>{910, 3}));
}

// ---- Costume totals -------------------------------------------------------------------------

TEST_F(SaveDataTest, TheDataFacadeCountsTheCostumesTheSaveOwns) {
    engine::TextAssets::ClearPut();
    test::PutCompleteTables();
    ASSERT_TRUE(GameDataManager::Create());
    GameDataManager& data = *GameDataManager::instance();
    EXPECT_EQ(data.GetTotalHairAttribute(eAttribute::AddAttack), 0.0f) << "nothing owned without a save";

    SaveData* save = Start();
    // A new player already owns hair 0, so the total is above zero before anything is unlocked.
    const float withHair0 = data.GetTotalHairAttribute(eAttribute::AddAttack);
    EXPECT_GT(withHair0, 0.0f);
    save->SaveListHair(1, 1);
    EXPECT_GT(data.GetTotalHairAttribute(eAttribute::AddAttack), withHair0);

    engine::Object::Destroy(save->gameObject());
    driver.StepFrames(1);
    EXPECT_EQ(data.GetTotalHairAttribute(eAttribute::AddAttack), 0.0f) << "a destroyed save is unplugged";
    // The manager and the tables put in for this test outlive its body unless removed, and later
    // tests would find them.
    GameDataManager::Destroy();
    engine::TextAssets::ClearPut();
}

// ---- eTempData names ------------------------------------------------------------------------

TEST(TempDataNames, BuiltNamesParseToTheirEntriesAndEveryNameAndValueIsUnique) {
    // The numbers are pinned because they are part of the stored tags: an entry that moved from 69
    // to 70 would read another entry's value from existing saves. They are not consecutive either;
    // Coupon_Event01 is 26 and Coupon_Event02 is 28.
    const std::pair<const char*, int> named[] = {
        {"BossStage", 0},         {"ListCell0", 1},          {"ListCell24", 25},       {"Coupon_Event01", 26},
        {"Coupon_Event02", 28},   {"Tutorial01", 30},        {"Tutorial02", 31},       {"Coupon_Daily01", 32},
        {"Coupon_Daily25", 56},   {"Coupon_Gem110", 57},     {"Coupon_Gem6500", 60},   {"Quest0Progress", 66},
        {"Quest3Progress", 69},   {"Quest9Progress", 75},    {"Quest0GetItem", 76},    {"Quest9GetItem", 85},
        {"Coupon_Gem110_2", 86},  {"Coupon_Gem6500_2", 89},  {"Coupon_Gem110_3", 90},  {"Coupon_Gem1250_4", 96},
        {"Coupon_Gem6500_4", 97}, {"Coupon_Update01", 98},   {"Coupon_Update25", 122},
    };
    for (const auto& [name, value] : named) {
        engine::Result<eTempData> parsed = EnumUtil::Parse<eTempData>(name);
        ASSERT_TRUE(parsed) << name;
        EXPECT_EQ(static_cast<int>(parsed.Value()), value) << name;
    }
    // Names just past the end of each series, a name in the wrong case and an empty one must all
    // fail to parse instead of falling back to some entry.
    for (const char* unknown : {"ListCell25", "Quest10Progress", "Coupon_Daily26", "listcell0", ""})
        EXPECT_FALSE(EnumUtil::Parse<eTempData>(unknown)) << unknown;

    std::set<std::string_view> names;
    std::set<int> values;
    for (const auto& member : EnumNames<eTempData>::members) {
        // A set refuses a second equal element, so a repeated name or number turns up here
        // together with the entry it belongs to.
        EXPECT_TRUE(names.insert(member.name).second) << member.name;
        EXPECT_TRUE(values.insert(static_cast<int>(member.value)).second) << member.name;
        // Each number is used as an index into ListTemp, so it has to stay below the length of
        // that list.
        EXPECT_LT(static_cast<int>(member.value), SaveState::MAX_TEMP_COUNT);
    }
    // Adding or removing an entry changes this count, so it has to be updated along with the enum.
    EXPECT_EQ(names.size(), 121u);
}

// ---- Failed writes --------------------------------------------------------------------------

TEST_F(SaveDataTest, AFailedWriteIsKeptInMemoryAndTheWholeStateIsWrittenOnceThereIsRoom) {
    SaveData* save = Start();
    driver.StepFrames(1);
    // A fixed clock lets the time of the unsaved change be compared as exact text, both in
    // UnsavedSince and in the log.
    engine::Clock::SetFixed(engine::DateTime::FromCivil(2026, 3, 1, 14, 2, 0));
    {
        // Four different operations fail in a row, so the later recovery has to bring back several
        // kinds of field and not just the last one changed.
        FileSizeLimit full(0);
        save->AddGold(500);
        save->SetBossChallenge(true);
        save->SaveAddEnchant(eEnchantLevelData::NormalAttack);
        save->SaveListCloth(4, 1);
    }
    SaveState played;
    played = Memory(save);
    EXPECT_EQ(save->GoldCount(), 10500) << "play goes on with the change";
    EXPECT_EQ(save->DicEnchantLevelData[eEnchantLevelData::NormalAttack], 1);
    EXPECT_EQ(StoredState(), SaveState()) << "the file keeps what it had";
    ASSERT_TRUE(save->UnsavedSince());
    EXPECT_EQ(save->UnsavedSince()->ToIsoString(), "2026-03-01T14:02:00");
    EXPECT_EQ(save->UnsavedBecause(), SaveData::UnsavedCause::DiskFull);
    EXPECT_TRUE(log.Has(LogLevel::Error, "SaveData.AddGold: not saved, kept in memory and retried"));
    driver.StepFrames(1);
    // A single event with 10500 gold: a rollback would have published a second one going back to
    // 10000.
    EXPECT_EQ(currency.seen, (std::vector<Currency>{{900, 10500, 0}})) << "no undo to show";

    // One more change once there is room: everything unsaved lands with it, as one batch.
    save->SaveListCloth(5, 1);
    EXPECT_FALSE(save->UnsavedSince());
    EXPECT_EQ(StoredState(), Memory(save));
    EXPECT_EQ(StoredLong("_goldCount"), 10500);
    EXPECT_EQ(StoredInt("NormalAttack"), 1);
    EXPECT_TRUE(log.Has(LogLevel::Info, "saved again; nothing is lost since 2026-03-01T14:02:00"));
    engine::Clock::UseSystem();
}

TEST_F(SaveDataTest, UnsavedChangesAreRetriedEveryFewSecondsWithoutAnyOperation) {
    SaveData* save = Start();
    {
        FileSizeLimit full(0);
        save->AddGold(500);
        // One second more than the retry interval makes sure at least one retry falls inside the
        // time without room.
        driver.RunFor(SaveData::kRetrySeconds + 1); // the retries fail too
        EXPECT_TRUE(save->UnsavedSince());
    }
    EXPECT_EQ(StoredLong("_goldCount"), 10000);
    // Only time passes here. No operation is called, so the gold can reach the file only through
    // the timed retry.
    driver.RunFor(SaveData::kRetrySeconds + 1);
    EXPECT_FALSE(save->UnsavedSince());
    EXPECT_EQ(StoredLong("_goldCount"), 10500);
}

TEST_F(SaveDataTest, InitFirstThatFailsPartWayLeavesNoSaveFileBehind) {
    {
        // Some room is left, unlike with a limit of 0, so the batch fails after it has begun and
        // not at its first byte.
        FileSizeLimit full(SaveFileRoom(8192));
        Start();
    }
    EXPECT_TRUE(log.Has(LogLevel::Error, "SaveData.InitFirst"));
    EXPECT_FALSE(engine::Stores::Save().Exists(SaveData::filename)) << "not a single tag of the batch is stored";
    // Reopening makes the store read its files afresh, which would bring back anything
    // half-written that the open store was not showing.
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(_folder.Path()));
    EXPECT_FALSE(engine::Stores::Save().Exists(SaveData::filename)) << "nor after reopening";

    SaveData* save = Restart();
    EXPECT_EQ(StoredState(), SaveState()) << "the next start creates the new player";
    EXPECT_EQ(Memory(save), SaveState());
}

// The log grows until a checkpoint lets it start over; on a nearly full disk the store answers
// a failed write with that checkpoint and one more try.
TEST_F(SaveDataTest, AWriteThatFailsForWantOfRoomIsRetriedAfterACheckpoint) {
    SaveData* save = Start();
    // Assigning the fields directly writes nothing, so the whole save below is the one write that
    // meets the limit.
    save->Stage = 42;
    save->ListTemp[300] = 9;
    engine::Status written;
    {
        FileSizeLimit nearlyFull(SaveFileRoom(8192));
        written = save->TotalSaveData();
    }
    EXPECT_TRUE(written) << written.Message();
    EXPECT_FALSE(save->UnsavedSince());
    EXPECT_EQ(StoredState(), Memory(save));
}

TEST_F(SaveDataTest, TotalSaveDataThatFailsKeepsThePreviousFile) {
    SaveData* save = Start();
    save->Stage = 42;
    save->ListTemp[300] = 9;
    engine::Status written;
    {
        FileSizeLimit full(0);
        written = save->TotalSaveData();
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(log.Has(LogLevel::Error, "SaveData.TotalSaveData"));
    // The file still holds the new player, not a mix with stage 42. The repeated call then stores
    // the changes that memory kept all along.
    EXPECT_EQ(StoredState(), SaveState());
    ASSERT_TRUE(save->TotalSaveData());
    EXPECT_EQ(StoredState(), Memory(save));
}

// ---- Values the load cannot read ------------------------------------------------------------

// What sits under one tag, as the file holds it: kind and value, whatever their types.
std::string RawTag(const std::filesystem::path& file, std::string_view tag) {
    // Joins kind, SQLite storage type and value, so a rewrite that keeps the value but changes its
    // type is noticed too. For the row edited to kind 7 the text starts with "7:".
    return engine::store_test::RawSql(file, "SELECT kind || ':' || typeof(value) || ':' || value FROM save_values "
                                            "WHERE identifier = 'SavedData.txt?tag=" + std::string(tag) + "'");
}

TEST_F(SaveDataTest, AValueThatCannotBeReadIsKeptAsStoredAndPlaysAsTheNewPlayersValue) {
    const struct {
        const char* name;
        const char* tag;
        const char* edit; // SET clause
        std::function<std::int64_t(const SaveData&)> field;
        // What the game uses in place of the stored value. A number that fits an int but not the
        // range moves to the nearest limit, so 2147483647 plays as MAX_STAGE; one that does not
        // fit an int, such as 2^40, plays as the new player's 1.
        std::int64_t plays;
    } cases[] = {
        {"a kind the store never writes", "_goldCount", "kind = 7", [](const SaveData& s) { return s.GoldCount(); }, 10000},
        {"a text", "_goldCount", "value = 'abc'", [](const SaveData& s) { return s.GoldCount(); }, 10000},
        {"a stage past the int range", "Stage", "kind = 2, value = 1099511627776",
         [](const SaveData& s) { return s.Stage; }, 1},
        {"the highest int as a stage", "Stage", "value = 2147483647", [](const SaveData& s) { return s.Stage; },
         SaveFieldRanges::MAX_STAGE},
        {"a negative stage", "Stage", "value = -4", [](const SaveData& s) { return s.Stage; }, 1},
        {"an owned flag of 5", "ListCloth3", "value = 5", [](const SaveData& s) { return s.ListCloth[3]; }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData* save = Start();
        // The cases share one database and the previous one left a damaged tag in it, so each
        // begins by writing the new player again.
        ASSERT_TRUE(save->InitFirst());
        // A value unlike the new player's 900, to show later that one unreadable tag does not
        // reset the others.
        save->SaveGem(1234);
        // The object goes first and the stores close after it, so the edit happens in a file that
        // nothing else has open and the next start has to read it.
        engine::Object::Destroy(save->gameObject());
        driver.StepFrames(1);
        engine::Stores::Close();
        const std::filesystem::path file = _folder / "save.db";
        engine::store_test::RawSql(file, std::string("UPDATE save_values SET ") + c.edit +
                                             " WHERE identifier = 'SavedData.txt?tag=" + c.tag + "'");
        // Taken after the edit and compared at the end of the case, which shows the damaged value
        // survived every write in between.
        const std::string stored = RawTag(file, c.tag);
        ASSERT_TRUE(engine::Stores::Open(_folder.Path()));
        // Drops the lines logged so far, so the counts below belong to the loads of this case
        // only: one error after the first start, two after the restart.
        log.lines.clear();

        save = Start();
        EXPECT_EQ(c.field(*save), c.plays);
        EXPECT_EQ(save->GemCount(), 1234) << "the rest loads as stored";
        EXPECT_TRUE(save->KeptTags().contains(c.tag));
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "logged once";
        EXPECT_TRUE(log.Has(LogLevel::Error, std::string("'") + c.tag + "'"));

        // Neither a whole rewrite (as every battle start makes) nor other operations touch it.
        ASSERT_TRUE(save->TotalSaveData());
        save->AddGem(1);
        save = Restart();
        EXPECT_EQ(c.field(*save), c.plays);
        EXPECT_EQ(log.Count(LogLevel::Error), 2u) << "once per start";
        engine::Object::Destroy(save->gameObject());
        driver.StepFrames(1);
        engine::Stores::Close();
        EXPECT_EQ(RawTag(file, c.tag), stored);
        ASSERT_TRUE(engine::Stores::Open(_folder.Path()));
    }
}

TEST_F(SaveDataTest, AnOperationOnAnUnreadableFieldWritesItsNewValue) {
    SaveData* save = Start();
    engine::Object::Destroy(save->gameObject());
    driver.StepFrames(1);
    engine::Stores::Close();
    engine::store_test::RawSql(_folder / "save.db",
                               "UPDATE save_values SET value = 'abc' WHERE identifier = 'SavedData.txt?tag=_goldCount'");
    ASSERT_TRUE(engine::Stores::Open(_folder.Path()));
    save = Start();
    // An unreadable gold value plays as 10000, so adding 5 stores 10005 over the 'abc'. Writing
    // the field also takes its tag out of the kept ones.
    save->AddGold(5); // the player earned it: from here on the field is the game's again
    EXPECT_FALSE(save->KeptTags().contains("_goldCount"));
    EXPECT_EQ(StoredLong("_goldCount"), 10005);
}

TEST_F(SaveDataTest, StageAndLevelsStopAtTheirTopInsteadOfOverflowing) {
    SaveData* save = Start();
    save->Stage = SaveFieldRanges::MAX_STAGE;
    EXPECT_EQ(save->NextStage(), SaveFieldRanges::MAX_STAGE);
    // Ending a challenge normally moves one stage forward, which at the top would leave the range.
    save->SetBossChallenge(false);
    EXPECT_EQ(save->Stage, SaveFieldRanges::MAX_STAGE);
    save->Stage = 1;
    save->SetBossChallenge(true);
    EXPECT_EQ(save->Stage, 1) << "no stage 0 below the first";
    save->DicEnchantLevelData[eEnchantLevelData::NormalAttack] = SaveFieldRanges::MAX_UPGRADE_LEVEL;
    save->SaveAddEnchant(eEnchantLevelData::NormalAttack);
    EXPECT_EQ(save->DicEnchantLevelData[eEnchantLevelData::NormalAttack], SaveFieldRanges::MAX_UPGRADE_LEVEL);
    // Entry 70 is Quest4Progress. Adding 1 to the highest int would be a signed overflow, which
    // C++ leaves undefined, so the count has to stay where it is.
    save->ListTemp[70] = std::numeric_limits<int>::max();
    save->AddTempData(eTempData::Quest4Progress);
    EXPECT_EQ(save->ListTemp[70], std::numeric_limits<int>::max());
}

} // namespace
} // namespace game::save_test
