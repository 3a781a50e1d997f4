// The coupon list (digests only), the input checks, the rewards, and the redemption as one
// durable batch: a kill at any point of it leaves the coupon either unused with no reward or
// used with its reward, and it is never granted twice.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>

#include "engine/core/digest.h"
#include "engine/core/paths.h"
#include "game/frame/enum_util.h"
#include "game/save/save_fixture.h"
#include "game/ui/coupon_book.h"

namespace game {
namespace {

using Redemption = CouponBook::Redemption;

// A list entry for `code`, as the list tool writes it.
std::string EntryJson(const std::string& code, const std::string& flag, const std::string& salt = "5a17") {
    // The digest covers the salt followed directly by the code, so "5a17" and "QWERT" are hashed
    // as "5a17QWERT". The arguments go into the JSON unescaped and must hold no quotes or
    // backslashes.
    return R"({"salt": ")" + salt + R"(", "sha256": ")" + engine::Digest::Sha256Hex(salt + code) + R"(", "flag": ")" +
           flag + R"("})";
}

CouponBook Book(const std::string& entries) {
    engine::Result<CouponBook> book = CouponBook::Parse(R"({"coupons": [)" + entries + "]}");
    // EXPECT and not ASSERT, since an ASSERT can't leave a function that returns a value. After a
    // failed parse the caller gets an empty book, and Value() is not touched.
    EXPECT_TRUE(book) << book.Message();
    return book ? std::move(book.Value()) : CouponBook();
}

TEST(DigestTest, Sha256OfKnownTexts) {
    EXPECT_EQ(engine::Digest::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(engine::Digest::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(CouponBookTest, ACodeMatchesOnlyExactlyAndOnlyThroughItsSaltedDigest) {
    const CouponBook book = Book(EntryJson("QWERT", "Coupon_Event01") + "," +
                                 EntryJson("ab12cd34", "Coupon_Daily07", "0f0f"));
    EXPECT_EQ(book.Find("QWERT"), eTempData::Coupon_Event01);
    EXPECT_EQ(book.Find("ab12cd34"), eTempData::Coupon_Daily07);
    // Other letter case, one character too few or too many, and a trailing space are all misses.
    // Find does not trim: that is the work of Normalize, which has to run on typed input first.
    for (const char* wrong : {"qwert", "Qwert", "AB12CD34", "ab12cd3", "ab12cd345", "QWERT ", ""})
        EXPECT_EQ(book.Find(wrong), std::nullopt) << '"' << wrong << '"';
    // The salt takes part: the same digest under another salt is another code.
    EXPECT_EQ(Book(R"({"salt": "other", "sha256": ")" + engine::Digest::Sha256Hex("5a17QWERT") +
                   R"(", "flag": "Coupon_Event01"})")
                  .Find("QWERT"),
              std::nullopt);
}

TEST(CouponBookTest, InputIsTrimmedAndEmptyOverlongOrControlInputIsNoCode) {
    struct Case {
        std::string input;
        std::optional<std::string> code;
    };
    // The length limit is inclusive: exactly kMaxCodeLength characters still pass. The literal
    // after \x01 is split because "cd34" are hex digits and would be read as part of the escape.
    // The explicit length 9 (4 + 1 + 4) keeps the zero byte and what follows it, where a plain C
    // string would end at "ab12".
    const Case cases[] = {
        {"  ab12cd34\t\n", "ab12cd34"},
        {"QWERT", "QWERT"},
        {"", std::nullopt},
        {" \t \n", std::nullopt},
        {std::string(10000, 'a'), std::nullopt},
        {std::string(CouponBook::kMaxCodeLength, 'a'), std::string(CouponBook::kMaxCodeLength, 'a')},
        {"ab12\x01" "cd34", std::nullopt},
        {"ab12cd34\x7f", std::nullopt},
        {std::string("ab12\0cd34", 9), std::nullopt},
    };
    // Prints the size and not the text, as an input may be 10000 characters long or hold control
    // bytes.
    for (const Case& c : cases) EXPECT_EQ(CouponBook::Normalize(c.input), c.code) << c.input.size() << " bytes";
}

TEST(CouponBookTest, AMissingOrMalformedListFailsAndSaysWhy) {
    // The entry with the digest "00" fails on the digest's length. The later ones carry a full
    // 64-digit digest, so another field has to be what is refused. ListCell3 is a real eTempData
    // name, which shows that a flag must be a coupon flag and not just a known one; 26 shows that
    // it must be given by name.
    const char* broken[] = {
        "",
        "not json",
        "[]",
        R"({"codes": []})",
        R"({"coupons": {}})",
        R"({"coupons": [{"salt": "a", "sha256": "00", "flag": "Coupon_Event01"}]})",
        R"({"coupons": [{"salt": "", "sha256": ")" "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"
        R"(", "flag": "Coupon_Event01"}]})",
        R"({"coupons": [{"salt": "a", "sha256": ")" "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"
        R"(", "flag": "ListCell3"}]})",
        R"({"coupons": [{"salt": "a", "sha256": ")" "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"
        R"(", "flag": 26}]})",
    };
    for (const char* text : broken) EXPECT_FALSE(CouponBook::Parse(text)) << text;

    // The asset folder is set first, so that the load fails on the name of the list and not on an
    // unset folder.
    engine::Paths::SetAssetDir(IDLEMERGE_ASSET_DIR);
    const engine::Result<CouponBook> missing = CouponBook::Load("Settings/no_such_list");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Message().find("missing"), std::string::npos) << missing.Message();
}

TEST(CouponBookTest, TheShippedListHoldsOneDigestForEachOfTheSixtyEightCouponFlags) {
    engine::Paths::SetAssetDir(IDLEMERGE_ASSET_DIR);
    const engine::Result<CouponBook> book = CouponBook::Load("Settings/coupons");
    ASSERT_TRUE(book) << book.Message();
    // Sets drop duplicates, so equal sizes prove uniqueness: if two entries shared a flag, there
    // would be 68 entries but only 67 flags.
    std::set<eTempData> flags;
    std::set<std::string> salts;
    for (const CouponBook::Entry& entry : book.Value().Entries()) {
        flags.insert(entry.flag);
        salts.insert(entry.salt);
    }
    EXPECT_EQ(book.Value().Entries().size(), 68u);
    EXPECT_EQ(flags.size(), 68u) << "one code per flag";
    EXPECT_EQ(salts.size(), 68u) << "a salt of its own for each code";
}

TEST(CouponBookTest, EveryFlagFamilyGrantsItsGems) {
    struct Family {
        const char* flag;
        std::int64_t gems;
    };
    // In the Gem family the number in the name is the reward and a suffix changes nothing:
    // Coupon_Gem110 and Coupon_Gem110_4 both grant 110. Event, Daily and Update flags have one
    // fixed reward per family, and flags that are no coupons grant 0.
    for (const Family& f : {Family{"Coupon_Event01", 1250}, Family{"Coupon_Event02", 1250},
                            Family{"Coupon_Daily01", 240}, Family{"Coupon_Daily25", 240},
                            Family{"Coupon_Gem110", 110}, Family{"Coupon_Gem110_4", 110},
                            Family{"Coupon_Gem580_2", 580}, Family{"Coupon_Gem1250_3", 1250},
                            Family{"Coupon_Gem6500", 6500}, Family{"Coupon_Gem6500_4", 6500},
                            Family{"Coupon_Update01", 400}, Family{"Coupon_Update25", 400},
                            Family{"ListCell3", 0}, Family{"Tutorial01", 0}, Family{"BossStage", 0}})
        EXPECT_EQ(CouponBook::GemReward(EnumUtil::Parse<eTempData>(f.flag).Value()), f.gems) << f.flag;
}

class CouponRedemptionTest : public save_test::SaveFixture {};

TEST_F(CouponRedemptionTest, ARedeemedCouponIsGrantedOnceAndStaysUsedAfterARestart) {
    SaveData* save = Start();
    // Rewards are measured against this count, because a new player already owns gems.
    const std::int64_t gems = save->GemCount();
    EXPECT_EQ(CouponBook::Redeem(*save, eTempData::Coupon_Gem580_3), Redemption::Granted);
    EXPECT_EQ(CouponBook::Redeem(*save, eTempData::Coupon_Gem580_3), Redemption::AlreadyUsed);
    EXPECT_EQ(save->GemCount(), gems + 580);
    // The restart gives a new SaveData, so the pointer has to be taken again. From here on the
    // checks read what was stored, not what the first redemption left in memory.
    save = Restart();
    EXPECT_EQ(save->GemCount(), gems + 580);
    EXPECT_EQ(save->GetTempData(eTempData::Coupon_Gem580_3), 1);
    EXPECT_EQ(CouponBook::Redeem(*save, eTempData::Coupon_Gem580_3), Redemption::AlreadyUsed);
    EXPECT_EQ(save->GemCount(), gems + 580);
}

// A store that takes no writes: the reward and the used mark stand together in memory, a second
// redemption is refused, and both are stored together once writing works again.
TEST_F(CouponRedemptionTest, AWriteThatFailsKeepsRewardAndMarkTogether) {
    SaveData* save = Start();
    const std::int64_t gems = save->GemCount();
    {
        // The limit lasts only for this block, so that SaveUnsaved below can write again. Redeem
        // still reports Granted, because the reward and the mark are already in memory.
        engine::store_test::FileSizeLimit full(SaveFileRoom(0));
        EXPECT_EQ(CouponBook::Redeem(*save, eTempData::Coupon_Daily03), Redemption::Granted);
    }
    EXPECT_EQ(save->GemCount(), gems + 240);
    EXPECT_EQ(CouponBook::Redeem(*save, eTempData::Coupon_Daily03), Redemption::AlreadyUsed);
    // Has to come before the restart, which goes back to what is stored.
    ASSERT_TRUE(save->SaveUnsaved());
    save = Restart();
    EXPECT_EQ(save->GemCount(), gems + 240);
    EXPECT_EQ(save->GetTempData(eTempData::Coupon_Daily03), 1);
}

// Where the redeeming process dies. The child ends with _exit, as a kill does: no destructor,
// no commit, nothing flushed by us.
enum class KillPoint { AfterTheRewardWrite, BeforeTheCommit, AfterTheCommit };

TEST_F(CouponRedemptionTest, AKillAtAnyPointOfTheRedemptionLeavesItWholeOrUndone) {
    constexpr eTempData kFlag = eTempData::Coupon_Update11;
    for (KillPoint point : {KillPoint::AfterTheRewardWrite, KillPoint::BeforeTheCommit, KillPoint::AfterTheCommit}) {
        SCOPED_TRACE(static_cast<int>(point));
        // On the first round no SaveData exists yet; later rounds find the one left by the round
        // before.
        SaveData* save = SaveData::instance() ? Restart() : Start();
        ASSERT_EQ(save->GetTempData(kFlag), 0);
        const std::int64_t gems = save->GemCount();
        // Closed before the fork so that parent and child do not share an open store. Each opens
        // the folder for itself afterwards.
        engine::Stores::Close();

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The exit code is how the child reports: 0 for dying at the intended point, 3 for a
            // store that did not open, 4 for running past the kill point. A failed gtest check in
            // the child would stay unknown to the parent.
            if (!engine::Stores::Open(_folder.Path())) _exit(3);
            // The refresh callback serves as a hook inside Redeem, after the reward is written and
            // before the batch commits. If Redeem did not call it, the child would reach the last
            // line and exit with 4.
            if (point == KillPoint::AfterTheRewardWrite) SaveData::SetDressingRoomRefresh([] { _exit(0); });
            if (point == KillPoint::BeforeTheCommit) {
                // The redemption joins this outer batch, which never commits.
                (void)save->Batch("kill", [&] {
                    (void)CouponBook::Redeem(*save, kFlag);
                    // Ends the process while the outer batch is still open. The return below is
                    // not reached; it only gives the lambda its bool result.
                    _exit(0);
                    return true;
                });
            }
            (void)CouponBook::Redeem(*save, kFlag);
            _exit(point == KillPoint::AfterTheCommit ? 0 : 4);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child ended by a signal fails here as well, so a crash can't pass for the planned
        // kill.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child died where it was meant to";

        // The parent closed its stores before the fork and needs them open again before it
        // restarts the player state.
        ASSERT_TRUE(engine::Stores::Open(_folder.Path()));
        save = Restart();
        const bool used = save->GetTempData(kFlag) == 1;
        // Only a finished commit may leave the mark; the two earlier kill points must leave no
        // trace.
        EXPECT_EQ(used, point == KillPoint::AfterTheCommit);
        EXPECT_EQ(save->GemCount(), gems + (used ? 400 : 0)) << "the flag and the reward land together";
        // Redeeming again after the restart grants it once in all.
        (void)CouponBook::Redeem(*save, kFlag);
        // The sum is the same for each kill point: an undone redemption is granted now, a
        // committed one is refused and keeps its 400.
        EXPECT_EQ(save->GemCount(), gems + 400);
        EXPECT_EQ(save->GetTempData(kFlag), 1);
        // Clears the mark for the next round, which requires it to be 0. The gems stay, which is
        // why each round reads its starting count anew.
        ASSERT_TRUE(save->Batch("reset", [&] {
            save->SetTempData(kFlag, 0);
            return true;
        }));
    }
}

} // namespace
} // namespace game
