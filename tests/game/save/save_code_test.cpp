// The save code: copied out of one game, pasted into another, checked whole before anything
// changes, loaded all or nothing after a backup.
#include "game/save/save_code.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/store/packed_text.h"
#include "engine/store/save_backups.h"
#include "save_fixture.h"

namespace game::save_test {
namespace {

using engine::store_test::FileSizeLimit;

// Each test gets its state from Play, which makes every later comparison meaningful: a lost or
// defaulted field would show up as a difference from the new player.
class SaveCodeTest : public SaveFixture {
protected:
    // A state unlike the new player's in every kind of field.
    void Play(SaveData& save) {
        // Too large for 32 bits, so a code that narrowed the gold anywhere would not bring it
        // back.
        save.SaveGold(123'456'789'012LL);
        save.SaveGem(77);
        save.Stage = 25;
        save.ListTemp[300] = -9;
        save.listCollection[5] = true;
        save.DicMercenaryData[eMercenary::Wizard01] = 3;
        // The fields assigned directly above reach the file only through this whole write;
        // SaveGold and SaveGem store their own tags.
        ASSERT_TRUE(save.TotalSaveData());
        // The name and the daily quest time live in the preferences, outside SaveState, so
        // comparing states does not cover them and the import test looks them up separately.
        ASSERT_TRUE(engine::Stores::Prefs().SetString(SaveCode::kNameKey, "하늘"));
        ASSERT_TRUE(engine::Stores::Prefs().SetString("DAILY_QUEST", "2026-12-23T09:00:00"));
    }
    // An accepted code yields "accepted", which contains none of the expected reasons, so a
    // damaged code that slips through fails with a readable message.
    static std::string Refusal(std::string_view code) {
        SaveCode::Contents contents;
        const engine::Status read = SaveData::ReadSaveCode(code, contents);
        return read ? "accepted" : read.Message();
    }
};

TEST_F(SaveCodeTest, ACodeFromOneDataFolderLoadsEveryTagIntoAFreshOne) {
    SaveData* save = Start();
    Play(*save);
    const SaveState played = Memory(save);
    const std::string code = save->GetSaveCode();
    EXPECT_TRUE(code.starts_with("IMSAVE1.")) << code;
    // The search starts at 8, the length of "IMSAVE1.", because the dot of the prefix is not in
    // the base64url alphabet. A padding '=' would fail here too.
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", 8),
              std::string::npos)
        << "safe to paste anywhere";
    EXPECT_LT(code.size(), 1500u) << "a few kilobytes of fields, compressed";

    // Another phone: a new player in another folder.
    engine::Object::Destroy(save->gameObject());
    driver.StepFrames(1);
    engine::store_test::ScratchFolder other;
    ASSERT_TRUE(engine::Stores::Open(other.Path()));
    save = Start();
    // Without this the equalities after the import could hold merely because the old state was
    // still loaded.
    ASSERT_EQ(Memory(save), SaveState());

    SaveCode::Contents contents;
    ASSERT_TRUE(SaveData::ReadSaveCode("  " + code.substr(0, 40) + "\n" + code.substr(40) + "\n", contents))
        << "white space from copying is ignored";
    EXPECT_EQ(contents.name, "하늘");
    EXPECT_EQ(contents.save.state.Stage, 25);
    EXPECT_EQ(contents.save.state.GoldCount(), 123'456'789'012LL);
    EXPECT_EQ(Memory(save), SaveState()) << "reading changes nothing";

    ASSERT_TRUE(save->ImportSaveCode(contents));
    EXPECT_EQ(Memory(save), played);
    EXPECT_EQ(StoredState(), played) << "every tag";
    EXPECT_EQ(engine::Stores::Prefs().GetString(SaveCode::kNameKey), "하늘");
    EXPECT_EQ(engine::Stores::Prefs().GetString("DAILY_QUEST"), "2026-12-23T09:00:00");
    const std::vector<engine::SaveBackups::Entry> backups = engine::SaveBackups(other.Path()).List();
    ASSERT_EQ(backups.size(), 1u) << "the replaced new player is backed up first";
    // The backup holds the new player's 10000 gold and not the imported 123'456'789'012, which
    // shows it was taken before the state was replaced.
    EXPECT_EQ(engine::SaveStore::PeekFile(backups[0].file, Id("_goldCount"))->value, 10000);

    // The stores return to the fixture's own folder here, because the second folder's object goes
    // out of scope with the test body.
    engine::Object::Destroy(save->gameObject());
    driver.StepFrames(1);
    engine::Stores::Close();
    ASSERT_TRUE(engine::Stores::Open(_folder.Path()));
    save = Start();
}

TEST_F(SaveCodeTest, AnyDamagedOrForeignCodeIsRefusedWholeSayingWhy) {
    SaveData* save = Start();
    Play(*save);
    const std::string code = save->GetSaveCode();
    const std::string cloud = save->GetCloudSaveData();
    std::string flipped = code;
    // The replacement is always a different character yet still a valid base64url one, so the
    // refusal has to come from the damage check and not from the character check.
    flipped[code.size() / 2] = flipped[code.size() / 2] == 'A' ? 'B' : 'A';
    std::string outOfRange = cloud;
    outOfRange.replace(outOfRange.find(",25,"), 4, ",-25,"); // the stage
    // The reason is a fragment the refusal must contain. Rows built with SaveCode::Write or Pack
    // are well-formed codes around bad text, so they get past the damage check and reach the
    // checks on the content.
    const struct {
        const char* name;
        std::string code;
        const char* reason;
    } cases[] = {
        {"empty", "", "not a save code"},
        {"some other text", "hello, world", "not a save code"},
        {"a later version", "IMSAVE2." + code.substr(8), "version 2, this game reads version 1"},
        {"cut short", code.substr(0, code.size() / 2), "damaged"},
        {"one character changed", flipped, "damaged"},
        {"a character base64url has not", code.substr(0, 20) + "!" + code.substr(21), "character"},
        {"a stage out of range", SaveCode::Write("하늘", outOfRange), "field 1 (Stage): '-25' is outside"},
        {"too few fields", SaveCode::Write("하늘", cloud.substr(0, 100)), "the state needs 1219"},
        {"no name line", engine::PackedText::Pack(cloud, SaveCode::kKind, SaveCode::kVersion), "no player name"},
        {"a name too long", SaveCode::Write(std::string(65, 'x'), cloud), "too long"},
        {"unpacks past any save", SaveCode::Write("x", std::string(SaveCode::kMaxText, '7')), "more than a save holds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string refusal = Refusal(c.code);
        EXPECT_NE(refusal.find(c.reason), std::string::npos) << refusal;
    }
}

TEST_F(SaveCodeTest, AnImportThatCannotBackUpOrWriteChangesNothing) {
    SaveData* save = Start();
    Play(*save);
    SaveCode::Contents contents;
    ASSERT_TRUE(SaveData::ReadSaveCode(save->GetSaveCode(), contents));
    // The contents were read from the played state; going back to the new player, and to another
    // name below, makes even a partial import visible.
    ASSERT_TRUE(save->InitFirst());
    ASSERT_TRUE(engine::Stores::Prefs().SetString(SaveCode::kNameKey, "new"));
    engine::Status imported;
    {
        // With a limit of 0 no file can grow, so the backup fails. The block ends the limit before
        // the store is read again.
        FileSizeLimit full(0);
        imported = save->ImportSaveCode(contents);
    }
    EXPECT_FALSE(imported);
    EXPECT_NE(imported.Message().find("no backup could be made first"), std::string::npos) << imported.Message();
    EXPECT_EQ(Memory(save), SaveState());
    EXPECT_EQ(StoredState(), SaveState());
    EXPECT_EQ(engine::Stores::Prefs().GetString(SaveCode::kNameKey), "new");
}

} // namespace
} // namespace game::save_test
