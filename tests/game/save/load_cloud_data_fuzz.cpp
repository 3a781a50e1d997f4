// libFuzzer target for SaveData::LoadCloudData. Every input must either be refused with the
// state, the preferences and the save file all unchanged, or replace the whole state with
// exactly the input's values. Which of the two is decided here independently of the reader:
// an input is valid when it has at least 1219 fields, each integer field is an optional minus
// and digits within its field's range (the table of SaveFieldRanges), and each flag is "true"
// or "false" in any case.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/stores.h"
#include "game/save/cloud_save_string.h"
#include "game/save/save_data.h"
#include "tests/game/save/fuzz_save_object.h"
#include "game/save/save_field_ranges.h"
#include "game/save/save_tag_reader.h"
#include "game/save/legacy_time_text.h"
#include "game/save/stored_times.h"
#include "engine/core/clock.h"

namespace {

using game::CloudSaveString;

constexpr int kFirstLong = 2, kLastLong = 6;
constexpr int kFirstFlag = 1042, kLastFlag = 1169;

game::SaveData* gSave = nullptr;

void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "LoadCloudData property violated: %s\n", what);
    std::abort();
}

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ',') {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

// The decimal form the writer gives the integer piece, or nothing when the piece is not one.
std::optional<std::string> CanonicalInteger(std::string_view piece, bool isLong, const game::FieldRange& range) {
    const bool negative = !piece.empty() && piece[0] == '-';
    std::string_view digits = piece.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > 64) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    const std::string text(piece);
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE) return std::nullopt;
    if (!isLong && (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    if (!range.Contains(value)) return std::nullopt;
    return std::to_string(value);
}

std::optional<std::string> CanonicalFlag(std::string_view piece) {
    std::string lower(piece);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (lower == "true") return "True";
    if (lower == "false") return "False";
    return std::nullopt;
}

// The tag at each position of the string.
const std::vector<game::SaveTag>& Tags() {
    static const std::vector<game::SaveTag> tags = [] {
        std::vector<game::SaveTag> all;
        game::SaveState state;
        game::SaveState::Visit(state, game::SaveOrder::TotalSaveData,
                               [&](const game::SaveTag& tag, auto&) { all.push_back(tag); });
        return all;
    }();
    return tags;
}

// What GetCloudSaveData must give after loading `input`, or nothing when `input` is invalid.
std::optional<std::vector<std::string>> Expected(std::string_view input, const std::vector<std::string_view>& before) {
    const std::vector<std::string_view> pieces = Split(input);
    if (pieces.size() < static_cast<std::size_t>(CloudSaveString::STATE_FIELD_COUNT)) return std::nullopt;
    std::vector<std::string> expected;
    for (int p = 0; p < CloudSaveString::STATE_FIELD_COUNT; ++p) {
        const std::string_view piece = pieces[static_cast<std::size_t>(p)];
        std::optional<std::string> canonical = (p >= kFirstFlag && p <= kLastFlag)
                                                   ? CanonicalFlag(piece)
                                                   : CanonicalInteger(piece, p >= kFirstLong && p <= kLastLong,
                                                                      game::SaveFieldRanges().Of(Tags()[static_cast<std::size_t>(p)]));
        if (!canonical) return std::nullopt;
        expected.push_back(std::move(*canonical));
    }
    for (int p = CloudSaveString::STATE_FIELD_COUNT; p < CloudSaveString::FIELD_COUNT; ++p) {
        const auto at = static_cast<std::size_t>(p);
        if (at < pieces.size()) expected.emplace_back(pieces[at].empty() ? std::string_view("None") : pieces[at]);
        else expected.emplace_back(before[at]);
    }
    expected.emplace_back(); // after the final comma
    return expected;
}

// The state the save file holds, as a cloud string (the preferences as they are now).
std::string StoredAsCloudString() {
    game::SaveState stored;
    game::SaveTagReader reader(engine::Stores::Save(), game::SaveData::filename);
    game::SaveState::Visit(stored, game::SaveOrder::TotalSaveData, reader);
    Check(reader.Result().IsOk(), "a tag of the save file is missing");
    game::CloudSaveString::PreferenceValues preferences;
    // A reward time is stored apart from the preference of its key; the copy carries the two as one.
    for (std::size_t i = 0; i < preferences.size(); ++i)
        preferences[i] = game::StoredTimes::CloudText(CloudSaveString::PreferenceKeys[i],
                                                      engine::Stores::Prefs().GetString(CloudSaveString::PreferenceKeys[i]));
    return CloudSaveString::Write(stored, preferences);
}

// The preference fields that are reward times: a load keeps the later of the device's and the copy's.
bool IsRewardTime(std::size_t p) {
    if (p < static_cast<std::size_t>(CloudSaveString::STATE_FIELD_COUNT) || p >= static_cast<std::size_t>(CloudSaveString::FIELD_COUNT))
        return false;
    const std::string_view key = CloudSaveString::PreferenceKeys[p - static_cast<std::size_t>(CloudSaveString::STATE_FIELD_COUNT)];
    return std::find(game::StoredTimes::kKeys.begin(), game::StoredTimes::kKeys.end(), key) != game::StoredTimes::kKeys.end();
}

// Each reward time after the load: the later of the device's and the copy's where either is a
// time, else the copy's text.
void CheckRewardTimes(const std::vector<std::string_view>& before, const std::vector<std::string>& copy, const std::vector<std::string_view>& after) {
    const std::int64_t offset = engine::Clock::UtcOffsetSeconds();
    for (std::size_t p = 0; p < after.size(); ++p) {
        if (!IsRewardTime(p)) continue;
        const game::LegacyTimeText::Read mine = game::LegacyTimeText::Parse(before[p], offset);
        const game::LegacyTimeText::Read theirs = game::LegacyTimeText::Parse(copy[p], offset);
        const game::LegacyTimeText::Read now = game::LegacyTimeText::Parse(after[p], offset);
        const bool mineIsTime = mine.kind == game::LegacyTimeText::Kind::Time, theirsIsTime = theirs.kind == game::LegacyTimeText::Kind::Time;
        if (!mineIsTime && !theirsIsTime) {
            Check(after[p] == copy[p], "a reward time without a time on either side is not the copy's text");
            continue;
        }
        const engine::DateTime later = !mineIsTime ? theirs.utc : !theirsIsTime ? mine.utc : std::max(mine.utc, theirs.utc);
        Check(now.kind == game::LegacyTimeText::Kind::Time && now.utc == later, "a reward time is not the later of the device's and the copy's");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gSave = fuzz_save::StartSaveObject("cloud");
    Check(gSave != nullptr, "no save object");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string before = gSave->GetCloudSaveData();
    const std::optional<std::vector<std::string>> expected = Expected(input, Split(before));

    const engine::Status loaded = gSave->LoadCloudData(input);
    const std::string after = gSave->GetCloudSaveData();
    if (!expected) {
        Check(!loaded, "an invalid string was accepted");
        Check(after == before, "a refused string changed the state or the preferences");
    } else {
        Check(loaded.IsOk(), "a valid string was refused");
        const std::vector<std::string_view> pieces = Split(after);
        Check(pieces.size() == expected->size(), "the reloaded state has the wrong number of fields");
        for (std::size_t p = 0; p < pieces.size(); ++p)
            if (!IsRewardTime(p)) Check(pieces[p] == (*expected)[p], "a field was not replaced");
        CheckRewardTimes(Split(before), (*expected), pieces);
    }
    Check(StoredAsCloudString() == after, "the save file differs from memory");
    return 0;
}
