#pragma once
// One data line of a table asset, split at commas, with readers for the field kinds of the
// table format. The first field that does not read marks the row failed (naming the asset,
// row and column); later reads on a failed row return defaults, and the table reader stops
// at the row.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/data/data_dictionary.h"
#include "game/frame/enum_util.h"

namespace game {

class TableRow {
public:
    TableRow(std::string_view resourcePath, int position, std::string_view line);
    // Makes this the row at `position` holding `line` (reuses the field buffer).
    void Reset(int position, std::string_view line);

    // 0-based row number; the first data line (line 2 of the asset) is row 0.
    int Position() const { return _position; }

    std::int32_t Int(std::size_t column);
    std::int64_t Long(std::size_t column);
    float Float(std::size_t column);
    // A whole number stored as a float; "12.5" does not read.
    float IntAsFloat(std::size_t column);
    // An int; 1 means true, any other number false.
    bool Flag(std::size_t column);
    // The field without surrounding white space.
    std::string Text(std::size_t column);
    // A member name of E (case-sensitive) or the decimal value of one of its members.
    template <NamedEnum E>
    E Enum(std::size_t column) {
        const std::optional<std::string_view> text = Field(column);
        if (!text) return E{};
        engine::Result<E> parsed = EnumUtil::ParseNameOrValue<E>(*text);
        if (!parsed) {
            Fail(column, parsed.Message());
            return E{};
        }
        return parsed.Value();
    }

    // Stores the record under `key`, read from `keyColumn`; a key already present fails the row.
    template <typename Key, typename Record>
    void AddTo(DataDictionary<Key, Record>& dictionary, std::size_t keyColumn, Key key, Record record) {
        if (Failed()) return;
        if (dictionary.Contains(key)) {
            Fail(keyColumn, "duplicate key " + KeyText(key));
            return;
        }
        dictionary.Add(std::move(key), std::move(record));
    }
    // Stores the record under its row position.
    template <typename Record>
    void AddAtPosition(DataDictionary<int, Record>& dictionary, Record record) {
        if (Failed()) return;
        if (!dictionary.Add(_position, std::move(record))) FailRow("duplicate key " + std::to_string(_position));
    }

    bool Failed() const { return _error.has_value(); }
    const std::string& Error() const;

private:
    std::optional<std::string_view> Field(std::size_t column);
    void Fail(std::size_t column, std::string_view problem);
    void FailRow(std::string_view problem);
    template <typename T>
    std::optional<T> Integer(std::size_t column, std::string_view kindName);

    template <typename Key>
    static std::string KeyText(const Key& key) {
        if constexpr (std::is_enum_v<Key>)
            return EnumUtil::NameOf(key);
        else if constexpr (std::is_integral_v<Key>)
            return std::to_string(key);
        else
            return "'" + std::string(key) + "'";
    }

    std::string_view _resourcePath;
    int _position;
    std::vector<std::string_view> _fields;
    std::optional<std::string> _error;
};

} // namespace game
