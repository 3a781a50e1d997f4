#include "game/save/save_tag_writer.h"

#include <utility>

namespace game {

SaveTagWriter::SaveTagWriter(engine::SaveStore& store, std::string_view file)
    : _store(store), _identifier(engine::SaveStore::Identifier(file, "")) {
    _prefixLength = _identifier.size();
}

std::string_view SaveTagWriter::Identifier(const SaveTag& tag) {
    _identifier.resize(_prefixLength);
    _identifier.append(tag.base);
    if (tag.index >= 0) _identifier.append(std::to_string(tag.index));
    return _identifier;
}

void SaveTagWriter::Keep(engine::Status saved) {
    if (!saved) _result = std::move(saved);
}

void SaveTagWriter::operator()(const SaveTag& tag, std::int32_t value) {
    if (_result) Keep(_store.SaveInt(Identifier(tag), value));
}

void SaveTagWriter::operator()(const SaveTag& tag, std::int64_t value) {
    if (_result) Keep(_store.SaveLong(Identifier(tag), value));
}

void SaveTagWriter::operator()(const SaveTag& tag, bool value) {
    if (_result) Keep(_store.SaveBool(Identifier(tag), value));
}

} // namespace game
