#pragma once
// A SaveState visitor that writes each field to the tagged store under "file?tag=tag". After
// the first failed save it writes nothing more and keeps that failure: the batch it runs in is
// lost anyway. Tags in the kept set (values the load could not read) are passed over, so a
// whole-state write never replaces what is stored under them.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/status.h"
#include "engine/store/save_store.h"
#include "game/save/save_tag.h"

namespace game {

class SaveTagWriter {
public:
    using TagSet = std::set<std::string, std::less<>>;

    SaveTagWriter(engine::SaveStore& store, std::string_view file, const TagSet* kept = nullptr);

    void operator()(const SaveTag& tag, std::int32_t value);
    void operator()(const SaveTag& tag, std::int64_t value);
    void operator()(const SaveTag& tag, bool value);

    // A value under the full identifier of another file of the store, written in the same run
    // (its failure is kept like the others).
    void WriteIdentifier(std::string_view identifier, std::int64_t value);

    const engine::Status& Result() const { return _result; }

private:
    // The identifier of the tag, built in a reused buffer.
    std::string_view Identifier(const SaveTag& tag);
    void Keep(engine::Status saved);
    bool Skips(std::string_view identifier) const;

    engine::SaveStore& _store;
    std::size_t _prefixLength;
    std::string _identifier;
    engine::Status _result;
    const TagSet* _kept;
};

} // namespace game
