/*
 * Take does the work behind the three call operators: it peeks at the stored value, then either
 * zeroes a missing field, leaves a field whose value does not fit, or clamps a value that fits.
 * The missing count, the kept tags and the report lines build up from call to call, so Result,
 * KeptTags and Report cover just the fields visited so far and belong after the whole visit.
 */
#include "game/save/save_tag_reader.h"

#include <limits>
#include <type_traits>

#include "engine/core/log.h"

namespace game {
namespace {

using State = engine::SaveStore::Stored::State;

// Whether the stored value is one of T, read the way the store reads across its kinds.
template <typename T>
bool Fits(const engine::SaveStore::Stored& stored) {
    if (stored.state != State::Int && stored.state != State::Long && stored.state != State::Bool) return false;
    // A stored 2 does not fit a bool, and 3000000000 does not fit a 32-bit field; both end up kept
    // rather than cut down by a cast.
    if constexpr (std::is_same_v<T, bool>) return stored.value == 0 || stored.value == 1;
    else return stored.value >= std::numeric_limits<T>::min() && stored.value <= std::numeric_limits<T>::max();
}

} // namespace

SaveTagReader::SaveTagReader(const engine::SaveStore& store, std::string_view file, SaveFieldRanges ranges)
    : _store(store), _file(file), _ranges(ranges) {}

template <typename T>
void SaveTagReader::Take(const SaveTag& tag, T& value) {
    // This spelling, such as "ListCloth3", is what goes into the kept set, and SaveTagWriter looks
    // up the same text.
    const std::string text = tag.Text();
    const engine::SaveStore::Stored stored = _store.Peek(engine::SaveStore::Identifier(_file, text));
    const FieldRange range = _ranges.Of(tag);
    if (stored.state == State::Missing) {
        if (_missing++ == 0) _firstMissing = text;
        // With a range of 1..10 a missing tag gives 1. It is not added to the kept tags, so a
        // later write may fill it.
        value = static_cast<T>(range.Clamp(0));
        return;
    }
    // Tested before clamping: otherwise a number too large for the type would become the top of
    // the range instead of leaving the field alone.
    if (!Fits<T>(stored)) {
        _kept.insert(text);
        _reports.push_back("'" + text + "' holds " +
                           (stored.state == State::Unreadable ? std::string("an unreadable value")
                                                              : std::to_string(stored.value)) +
                           ", which it cannot hold; it stays in the file, and " +
                           std::to_string(static_cast<std::int64_t>(value)) + " plays instead");
        return;
    }
    const std::int64_t clamped = range.Clamp(stored.value);
    value = static_cast<T>(clamped);
    if (clamped == stored.value) return;
    _kept.insert(text);
    _reports.push_back("'" + text + "' holds " + std::to_string(stored.value) + ", outside " +
                       std::to_string(range.min) + ".." + std::to_string(range.max) +
                       "; it stays in the file, and " + std::to_string(clamped) + " plays instead");
}

void SaveTagReader::operator()(const SaveTag& tag, std::int32_t& value) { Take(tag, value); }
void SaveTagReader::operator()(const SaveTag& tag, std::int64_t& value) { Take(tag, value); }
void SaveTagReader::operator()(const SaveTag& tag, bool& value) { Take(tag, value); }

engine::Status SaveTagReader::Result() const {
    if (_missing == 0) return engine::Status::Ok();
    return engine::Status::Fail(_file + ": " + std::to_string(_missing) + " tag(s) missing, first '" + _firstMissing +
                                "'; they read as 0");
}

void SaveTagReader::Report(std::string_view who) const {
    for (const std::string& line : _reports) engine::Log::Error(std::string(who) + ": " + _file + ": " + line);
}

} // namespace game
