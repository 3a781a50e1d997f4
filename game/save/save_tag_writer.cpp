/*
 * Each call operator builds the full identifier in one shared buffer, then saves under it unless
 * an earlier save failed or the tag is kept. The view that Identifier returns points into that
 * buffer, so it holds only until the next tag is built.
 */
#include "game/save/save_tag_writer.h"

#include <utility>

namespace game {

SaveTagWriter::SaveTagWriter(engine::SaveStore& store, std::string_view file, const TagSet* kept)
    : _store(store), _identifier(engine::SaveStore::Identifier(file, "")), _kept(kept) {
    // Set in the body because _prefixLength is declared before _identifier and would be
    // initialised first, from a string not yet built.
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

// The identifier must start with this writer's file prefix, which is cut off to leave the bare tag
// text.
bool SaveTagWriter::Skips(std::string_view identifier) const {
    return _kept != nullptr && !_kept->empty() && _kept->contains(identifier.substr(_prefixLength));
}

void SaveTagWriter::operator()(const SaveTag& tag, std::int32_t value) {
    if (const std::string_view id = Identifier(tag); _result && !Skips(id)) Keep(_store.SaveInt(id, value));
}

void SaveTagWriter::operator()(const SaveTag& tag, std::int64_t value) {
    if (const std::string_view id = Identifier(tag); _result && !Skips(id)) Keep(_store.SaveLong(id, value));
}

// The kept set is not consulted, since it names tags of this writer's own file.
void SaveTagWriter::WriteIdentifier(std::string_view identifier, std::int64_t value) {
    if (_result) Keep(_store.SaveLong(identifier, value));
}

void SaveTagWriter::operator()(const SaveTag& tag, bool value) {
    if (const std::string_view id = Identifier(tag); _result && !Skips(id)) Keep(_store.SaveBool(id, value));
}

} // namespace game
