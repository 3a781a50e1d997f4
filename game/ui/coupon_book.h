#pragma once
// The coupon list and the redemption. The shipped list holds no code in the clear: each entry
// is a salt, SHA-256(salt + code) and the eTempData flag that marks the coupon used, selects its
// reward and names its success text. A typed code is trimmed, then must match exactly.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/status.h"
#include "game/save/e_temp_data.h"

namespace game {

class SaveData;

class CouponBook {
public:
    // Longer input is no code of ours and is not hashed.
    static constexpr std::size_t kMaxCodeLength = 32;

    struct Entry {
        std::string salt;
        std::string sha256;
        eTempData flag;
    };

    enum class Redemption { Granted, AlreadyUsed, Failed };

    // Reads the list; a missing or malformed list fails and says why.
    static engine::Result<CouponBook> Load(std::string_view assetPath);
    static engine::Result<CouponBook> Parse(std::string_view json);

    // The input with surrounding whitespace removed, or nothing when what remains is empty, too
    // long or holds control characters.
    static std::optional<std::string> Normalize(std::string_view input);
    // The flag of the coupon `code` (already normalised), if it is one.
    std::optional<eTempData> Find(std::string_view code) const;

    // The gems and gold of a coupon flag (0 for any other value).
    static std::int64_t GemReward(eTempData flag);
    static std::int64_t GoldReward(eTempData flag);
    // Grants the reward of `flag`, outside any check.
    static void GiveItem(SaveData& save, eTempData flag);
    // The reward and the used flag as one durable batch; a used flag grants nothing.
    static Redemption Redeem(SaveData& save, eTempData flag);

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

} // namespace game
