#pragma once
// A SaveState visitor that reads each field from the tagged store. A tag that is missing (or
// holds a value of another type that does not fit) reads as 0 / false: a damaged file is not
// repaired with new-player values. Result names how many tags were missing and the first.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/status.h"
#include "engine/store/save_store.h"
#include "game/save/save_tag.h"

namespace game {

class SaveTagReader {
public:
    SaveTagReader(const engine::SaveStore& store, std::string_view file);

    void operator()(const SaveTag& tag, std::int32_t& value);
    void operator()(const SaveTag& tag, std::int64_t& value);
    void operator()(const SaveTag& tag, bool& value);

    engine::Status Result() const;

private:
    template <typename T, typename Loaded>
    void Take(const SaveTag& tag, T& value, const Loaded& loaded);

    const engine::SaveStore& _store;
    std::string _file;
    int _missing = 0;
    std::string _firstMissing;
};

} // namespace game
