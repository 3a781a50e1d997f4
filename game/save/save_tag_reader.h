#pragma once
// A SaveState visitor that reads each field from the tagged store, checked against its range.
// - A missing tag reads as 0 (clamped into its range): a damaged file is not repaired with
//   new-player values. Result names how many were missing and the first.
// - A stored value that cannot be read (a kind the store never writes, a text, a number too
//   large for its field) leaves the field at the value the state already holds (the
//   new-player value) and is kept as stored: KeptTags lists it, and no whole-state rewrite
//   may replace it.
// - A value outside its field's range is clamped in memory and kept as stored as well.
// Each kept tag is logged once, by Report.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/status.h"
#include "engine/store/save_store.h"
#include "game/save/save_field_ranges.h"
#include "game/save/save_tag.h"

namespace game {

class SaveTagReader {
public:
    using TagSet = std::set<std::string, std::less<>>;

    SaveTagReader(const engine::SaveStore& store, std::string_view file,
                  SaveFieldRanges ranges = SaveFieldRanges());

    void operator()(const SaveTag& tag, std::int32_t& value);
    void operator()(const SaveTag& tag, std::int64_t& value);
    void operator()(const SaveTag& tag, bool& value);

    // Ok, or how many tags were missing and the first of them.
    engine::Status Result() const;
    // Tags whose stored value is unreadable or out of range: left as they are in the file.
    const TagSet& KeptTags() const { return _kept; }
    // Logs one error line per kept tag (what is stored, what plays instead).
    void Report(std::string_view who) const;

private:
    template <typename T>
    void Take(const SaveTag& tag, T& value);

    const engine::SaveStore& _store;
    std::string _file;
    SaveFieldRanges _ranges;
    int _missing = 0;
    std::string _firstMissing;
    TagSet _kept;
    std::vector<std::string> _reports;
};

} // namespace game
