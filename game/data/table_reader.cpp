#include "game/data/table_reader.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/store/text_assets.h"
#include "game/data/field_text.h"

namespace game {
namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

} // namespace

// _row views the member path, not the argument, so _resourcePath must be declared before _row.
TableReader::TableReader(std::string_view resourcePath) : _resourcePath(resourcePath), _row(_resourcePath, 0, {}) {}

engine::Status TableReader::ReadFileOut() {
    std::optional<std::string> text = engine::TextAssets::Load(_resourcePath);
    if (!text) return Fail(_resourcePath + ": asset not found");
    if (std::memchr(text->data(), '\0', text->size()) != nullptr) return Fail(_resourcePath + ": not a text asset");
    _text = std::move(*text);
    // Editors on some systems put a byte-order mark in front of the count.
    _cursor = std::string_view(_text).starts_with(Utf8Bom) ? Utf8Bom.size() : 0;

    const std::size_t lineEnd = std::min(_text.find('\n', _cursor), _text.size());
    const std::string_view count = FieldText::Trim(std::string_view(_text).substr(_cursor, lineEnd - _cursor));
    const std::optional<int> baseCnt = FieldText::ToInteger<int>(count);
    if (!baseCnt) return Fail(_resourcePath + ": line 1: row count '" + std::string(count) + "' is not an int");
    _baseCnt = *baseCnt;
    // Without a newline this is size + 1, which tells NextRow that no line is left.
    _cursor = lineEnd + 1;
    return engine::Status::Ok();
}

TableRow* TableReader::NextRow() {
    if (_row.Failed() || _nextRow >= _baseCnt) return nullptr;
    // A cursor equal to the size still gives the empty line after a final newline: in "2\nA\n" row
    // 1 is empty, not missing.
    if (_cursor > _text.size()) {
        _linesRanOut = true;
        return nullptr;
    }
    const std::size_t lineEnd = std::min(_text.find('\n', _cursor), _text.size());
    _row.Reset(_nextRow, std::string_view(_text).substr(_cursor, lineEnd - _cursor));
    _cursor = lineEnd + 1;
    ++_nextRow;
    return &_row;
}

engine::Status TableReader::Finish() {
    if (_row.Failed()) return Fail(_row.Error());
    if (_linesRanOut)
        return Fail(_resourcePath + ": row " + std::to_string(_nextRow) + " (line " + std::to_string(_nextRow + 2) +
                    "), missing: line 1 counts " + std::to_string(_baseCnt) + " rows");
    return engine::Status::Ok();
}

engine::Status TableReader::Fail(std::string message) {
    engine::Log::Error("data table " + message);
    return engine::Status::Fail(std::move(message));
}

} // namespace game
