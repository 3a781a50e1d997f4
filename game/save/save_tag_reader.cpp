#include "game/save/save_tag_reader.h"

namespace game {

SaveTagReader::SaveTagReader(const engine::SaveStore& store, std::string_view file) : _store(store), _file(file) {}

template <typename T, typename Loaded>
void SaveTagReader::Take(const SaveTag& tag, T& value, const Loaded& loaded) {
    if (loaded) {
        value = *loaded;
        return;
    }
    value = T{};
    if (_missing++ == 0) _firstMissing = tag.Text();
}

void SaveTagReader::operator()(const SaveTag& tag, std::int32_t& value) {
    Take(tag, value, _store.LoadInt(engine::SaveStore::Identifier(_file, tag.Text())));
}

void SaveTagReader::operator()(const SaveTag& tag, std::int64_t& value) {
    Take(tag, value, _store.LoadLong(engine::SaveStore::Identifier(_file, tag.Text())));
}

void SaveTagReader::operator()(const SaveTag& tag, bool& value) {
    Take(tag, value, _store.LoadBool(engine::SaveStore::Identifier(_file, tag.Text())));
}

engine::Status SaveTagReader::Result() const {
    if (_missing == 0) return engine::Status::Ok();
    return engine::Status::Fail(_file + ": " + std::to_string(_missing) + " tag(s) missing or unreadable, first '" +
                                _firstMissing + "'; they read as 0");
}

} // namespace game
