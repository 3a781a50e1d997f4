#include "game/save/stored_times.h"

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/store/stores.h"
#include "game/save/legacy_time_text.h"
#include "game/save/save_data.h"
#include "game/save/save_tag_writer.h"

namespace game {
namespace {

std::string Identifier(std::string_view key) { return engine::SaveStore::Identifier(StoredTimes::filename, key); }

using Times = std::map<std::string, std::int64_t, std::less<>>;

struct Memory {
    Times session; // set in this run, kept (0: none)
    Times pending; // set inside the open batch, kept when it is
};

// For the stores' folder the times were set in (another folder is another player).
Memory& Held() {
    static Memory memory;
    static std::filesystem::path folder;
    if (folder != engine::Stores::Folder()) {
        memory = {};
        folder = engine::Stores::Folder();
    }
    return memory;
}

Times& Session() { return Held().session; }

std::optional<std::int64_t> Known(std::string_view key) {
    Memory& memory = Held();
    if (const auto pending = memory.pending.find(key); pending != memory.pending.end()) return pending->second;
    if (const auto kept = memory.session.find(key); kept != memory.session.end()) return kept->second;
    return std::nullopt;
}

engine::Status Save(std::string_view key, std::int64_t value) {
    // Alone, a time is a batch of the player state's: a write the disk refuses then waits in
    // memory and lands with the state's next whole write, as the state's own changes do.
    if (SaveData* save = SaveData::instance(); save && !engine::Stores::Save().InBatch()) {
        engine::Status written = engine::Status::Ok();
        const engine::Status batch = save->Batch("StoredTimes." + std::string(key), [&] {
            written = Save(key, value);
            return static_cast<bool>(written);
        });
        return batch ? batch : written;
    }
    engine::Status saved = engine::Stores::Save().SaveLong(Identifier(key), value);
    if (!saved) {
        engine::Log::Error("StoredTimes: " + std::string(key) + " is not saved: " + saved.Message());
        return saved;
    }
    Times& held = engine::Stores::Save().InBatch() ? Held().pending : Held().session;
    held.insert_or_assign(std::string(key), value);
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
    const std::optional<std::int64_t> known = Known(key);
    const std::optional<std::int64_t> stored = known ? known : engine::Stores::Save().LoadLong(Identifier(key));
    if (!stored) return FromPreference(key);
    if (*stored == 0) return std::nullopt;
    return engine::DateTime::FromMicroseconds(*stored);
}

engine::Status StoredTimes::Set(std::string_view key, engine::DateTime utc) {
    // 0 means none; the first microsecond of 1970 is no time anyone plays at.
    return Save(key, utc.Microseconds() == 0 ? 1 : utc.Microseconds());
}

engine::Status StoredTimes::Clear(std::string_view key) { return Save(key, 0); }

std::string StoredTimes::CloudText(std::string_view key, const std::string& preferenceText) {
    const std::optional<std::int64_t> known = Known(key);
    const std::optional<std::int64_t> stored = known ? known : engine::Stores::Save().LoadLong(Identifier(key));
    if (!stored) return preferenceText; // what an older version kept
    if (*stored == 0) return {};
    const std::int64_t value = *stored;
    const engine::DateTime time = engine::DateTime::FromMicroseconds(value);
    const std::int64_t offset = engine::Clock::UtcOffsetSeconds();
    const LegacyTimeText::Read read = LegacyTimeText::Parse(preferenceText, offset);
    if (read.kind == LegacyTimeText::Kind::Time && read.utc == time) return preferenceText;
    return LegacyTimeText::Format(time, offset);
}

engine::Status StoredTimes::AdoptLater(std::string_view key, const std::string& copyText) {
    const LegacyTimeText::Read copy = LegacyTimeText::Parse(copyText, engine::Clock::UtcOffsetSeconds());
    std::optional<engine::DateTime> later = Get(key);
    if (copy.kind == LegacyTimeText::Kind::Time && (!later || copy.utc > *later)) later = copy.utc;
    // Stored even when it is the device's own: the copy's text replaces the older preference.
    // With neither, the copy's text (none, or unreadable: none too) is all there is.
    return later ? Set(key, *later) : engine::Status::Ok();
}

void StoredTimes::WriteSession(SaveTagWriter& writer) {
    for (const auto& [key, value] : Session())
        if (!Held().pending.contains(key)) writer.WriteIdentifier(Identifier(key), value);
}

void StoredTimes::EndBatch(bool kept) {
    Memory& memory = Held();
    if (kept)
        for (auto& [key, value] : memory.pending) memory.session.insert_or_assign(key, value);
    memory.pending.clear();
}

void StoredTimes::ForgetSession() { Held() = {}; }

void StoredTimes::AdoptPreferences() {
    for (std::string_view key : kKeys) (void)Get(key);
}

} // namespace game
