#include "game/save/stored_times.h"

#include <string>

#include "engine/core/log.h"
#include "engine/store/stores.h"
#include "game/save/save_data.h"
#include "game/save/legacy_time_text.h"

namespace game {
namespace {

std::string Identifier(std::string_view key) { return engine::SaveStore::Identifier(SaveData::filename, key); }

engine::Status Save(std::string_view key, std::int64_t value) {
    engine::Status saved = engine::Stores::Save().SaveLong(Identifier(key), value);
    if (!saved) engine::Log::Error("StoredTimes: " + std::string(key) + " is not saved: " + saved.Message());
    return saved;
}

std::optional<engine::DateTime> FromPreference(std::string_view key) {
    const std::string text = engine::Stores::Prefs().GetString(key);
    const LegacyTimeText::Read read = LegacyTimeText::Parse(text, engine::Clock::UtcOffsetSeconds());
    switch (read.kind) {
    case LegacyTimeText::Kind::Absent: return std::nullopt;
    case LegacyTimeText::Kind::Unparsable:
        engine::Log::Warning("StoredTimes: the stored " + std::string(key) + " \"" + text + "\" is no time; read as none");
        return std::nullopt;
    case LegacyTimeText::Kind::Time: break;
    }
    // Copied so that it survives a deletion of the preferences; the next read finds the tag.
    if (!engine::Stores::Save().InBatch()) (void)Save(key, read.utc.Microseconds());
    return read.utc;
}

} // namespace

std::optional<engine::DateTime> StoredTimes::Get(std::string_view key) {
    const std::optional<std::int64_t> stored = engine::Stores::Save().LoadLong(Identifier(key));
    if (!stored) return FromPreference(key);
    if (*stored == 0) return std::nullopt;
    return engine::DateTime::FromMicroseconds(*stored);
}

engine::Status StoredTimes::Set(std::string_view key, engine::DateTime utc) {
    // 0 means none; the first microsecond of 1970 is no time anyone plays at.
    return Save(key, utc.Microseconds() == 0 ? 1 : utc.Microseconds());
}

engine::Status StoredTimes::Clear(std::string_view key) { return Save(key, 0); }

} // namespace game
