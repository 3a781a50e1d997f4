/*
 * Turns the shipped coupon list into entries, matches typed codes against them and pays out the
 * reward. Input goes through Normalize, then Find, which hashes it with the salt of one entry
 * after another and yields a flag; Redeem takes that flag to the save. The flag is the link
 * between the halves: it selects the reward and is also the key under which the save remembers the
 * use.
 */
#include "game/ui/coupon_book.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>

#include "engine/core/digest.h"
#include "engine/store/text_assets.h"
#include "game/frame/enum_util.h"
#include "game/save/save_data.h"

namespace game {
namespace {

using enum eTempData;

// Both ends count. This rests on the numbering of eTempData: a member inserted between the ends
// would earn that range's reward.
bool Between(eTempData flag, eTempData first, eTempData last) {
    return static_cast<int>(flag) >= static_cast<int>(first) && static_cast<int>(flag) <= static_cast<int>(last);
}

bool OneOf(eTempData flag, std::initializer_list<eTempData> flags) {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// Uppercase digits are refused, because Find compares digests as plain text.
bool IsHexDigest(const std::string& text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

} // namespace

engine::Result<CouponBook> CouponBook::Load(std::string_view assetPath) {
    const std::optional<std::string> text = engine::TextAssets::Load(assetPath);
    if (!text) return engine::Result<CouponBook>::Fail("coupon list " + std::string(assetPath) + " is missing");
    engine::Result<CouponBook> book = Parse(*text);
    if (!book) return engine::Result<CouponBook>::Fail("coupon list " + std::string(assetPath) + ": " + book.Message());
    return book;
}

engine::Result<CouponBook> CouponBook::Parse(std::string_view json) {
    // The last argument turns parse exceptions off; broken JSON comes back as a discarded value,
    // which the next test catches.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("coupons") || !root["coupons"].is_array())
        return engine::Result<CouponBook>::Fail("not a JSON object with a \"coupons\" array");
    CouponBook book;
    for (const nlohmann::json& item : root["coupons"]) {
        const auto field = [&item](const char* key) {
            // A missing key, a value that is not a string and an item that is not an object all
            // end as an empty string, so the check below handles them without a type error being
            // thrown.
            const auto it = item.is_object() ? item.find(key) : item.end();
            return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        const std::string salt = field("salt");
        const std::string digest = field("sha256");
        const std::string flagName = field("flag");
        const engine::Result<eTempData> flag = EnumUtil::Parse<eTempData>(flagName);
        // One bad entry fails the whole list. The reported number counts from 0: after two good
        // entries, the bad third one is "entry 2".
        if (salt.empty() || !IsHexDigest(digest) || !flag || GemReward(flag.Value()) == 0)
            return engine::Result<CouponBook>::Fail("entry " + std::to_string(book._entries.size()) +
                                                    " needs a salt, a SHA-256 in hex and a coupon flag");
        book._entries.push_back({salt, digest, flag.Value()});
    }
    return book;
}

std::optional<std::string> CouponBook::Normalize(std::string_view input) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!input.empty() && space(input.front())) input.remove_prefix(1);
    while (!input.empty() && space(input.back())) input.remove_suffix(1);
    // The limit counts bytes after trimming: 32 letters between two spaces pass, 33 letters do
    // not.
    if (input.empty() || input.size() > kMaxCodeLength) return std::nullopt;
    const bool control = std::any_of(input.begin(), input.end(), [](char c) {
        // Where char is signed, the byte 0xC3 would be -61 and fall below 0x20; the cast keeps
        // UTF-8 letters from being taken for control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
    if (control) return std::nullopt;
    return std::string(input);
}

std::optional<eTempData> CouponBook::Find(std::string_view code) const {
    // Salts belong to entries, so the code must be hashed again for each one until a digest
    // matches.
    for (const Entry& entry : _entries)
        if (engine::Digest::Sha256Hex(entry.salt + std::string(code)) == entry.sha256) return entry.flag;
    return std::nullopt;
}

// Parse also uses this as its test for a coupon flag, so a new flag needs a reward here before the
// list can name it.
std::int64_t CouponBook::GemReward(eTempData flag) {
    if (OneOf(flag, {Coupon_Event01, Coupon_Event02})) return 1250;
    if (Between(flag, Coupon_Daily01, Coupon_Daily25)) return 240;
    if (OneOf(flag, {Coupon_Gem110, Coupon_Gem110_2, Coupon_Gem110_3, Coupon_Gem110_4})) return 110;
    if (OneOf(flag, {Coupon_Gem580, Coupon_Gem580_2, Coupon_Gem580_3, Coupon_Gem580_4})) return 580;
    if (OneOf(flag, {Coupon_Gem1250, Coupon_Gem1250_2, Coupon_Gem1250_3, Coupon_Gem1250_4})) return 1250;
    if (OneOf(flag, {Coupon_Gem6500, Coupon_Gem6500_2, Coupon_Gem6500_3, Coupon_Gem6500_4})) return 6500;
    if (Between(flag, Coupon_Update01, Coupon_Update25)) return 400;
    return 0;
}

std::int64_t CouponBook::GoldReward(eTempData) { return 0; }

void CouponBook::GiveItem(SaveData& save, eTempData flag) {
    if (const std::int64_t gems = GemReward(flag); gems > 0) save.AddGem(gems);
    if (const std::int64_t gold = GoldReward(flag); gold > 0) save.AddGold(gold);
}

CouponBook::Redemption CouponBook::Redeem(SaveData& save, eTempData flag) {
    // Carries the reason out of the batch. It is tested before `stored`, so a used coupon is
    // reported as such whatever status the batch returns.
    bool used = false;
    const engine::Status stored = save.Batch("coupon", [&] {
        used = save.GetTempData(flag) != 0;
        if (used) return false;
        GiveItem(save, flag);
        save.SetTempData(flag, 1);
        return true;
    });
    if (used) return Redemption::AlreadyUsed;
    return stored ? Redemption::Granted : Redemption::Failed;
}

} // namespace game
