/*
 * Splits one table line at its commas and converts fields on request. The typed readers go through
 * Field, which trims the text and checks that the column exists. The first problem is stored as
 * the row's error, and from then on readers return defaults, so a caller can read a whole record
 * and check Failed once.
 */
#include "game/data/table_row.h"

#include "game/data/field_text.h"

namespace game {

TableRow::TableRow(std::string_view resourcePath, int position, std::string_view line)
    : _resourcePath(resourcePath), _position(position) {
    Reset(position, line);
}

// The fields are views into line, so its text must outlive their use. Clearing the error makes a
// reused row valid again.
void TableRow::Reset(int position, std::string_view line) {
    _position = position;
    _error.reset();
    _fields.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        // Empty fields are kept: "A,,B" gives three fields, and an empty line gives one empty
        // field.
        _fields.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

const std::string& TableRow::Error() const {
    // Static, so the returned reference stays valid when there is no error.
    static const std::string none;
    return _error ? *_error : none;
}

std::optional<std::string_view> TableRow::Field(std::size_t column) {
    // Stops later reads from parsing anything once the row has failed.
    if (Failed()) return std::nullopt;
    if (column >= _fields.size()) {
        Fail(column, "missing (the row has " + std::to_string(_fields.size()) + " fields)");
        return std::nullopt;
    }
    return FieldText::Trim(_fields[column]);
}

template <typename T>
std::optional<T> TableRow::Integer(std::size_t column, std::string_view kindName) {
    const std::optional<std::string_view> field = Field(column);
    if (!field) return std::nullopt;
    std::optional<T> value = FieldText::ToInteger<T>(*field);
    if (!value) Fail(column, "'" + std::string(*field) + "' is not " + std::string(kindName));
    return value;
}

std::int32_t TableRow::Int(std::size_t column) { return Integer<std::int32_t>(column, "an int").value_or(0); }

std::int64_t TableRow::Long(std::size_t column) { return Integer<std::int64_t>(column, "a long").value_or(0); }

// Parsed as an int first, so whole numbers beyond 16777216 may be rounded: 16777217 becomes
// 16777216.
float TableRow::IntAsFloat(std::size_t column) {
    return static_cast<float>(Integer<std::int32_t>(column, "a whole number").value_or(0));
}

bool TableRow::Flag(std::size_t column) { return Integer<std::int32_t>(column, "an int flag").value_or(0) == 1; }

float TableRow::Float(std::size_t column) {
    const std::optional<std::string_view> field = Field(column);
    if (!field) return 0.0f;
    std::optional<float> value = FieldText::ToFloat(*field);
    if (!value) Fail(column, "'" + std::string(*field) + "' is not a float");
    return value.value_or(0.0f);
}

std::string TableRow::Text(std::size_t column) { return std::string(Field(column).value_or(std::string_view{})); }

void TableRow::Fail(std::size_t column, std::string_view problem) {
    FailRow("column " + std::to_string(column) + ": " + std::string(problem));
}

void TableRow::FailRow(std::string_view problem) {
    // Keeps the first problem, as later ones may only follow from it.
    if (Failed()) return;
    std::string message(_resourcePath);
    message.append(": row ").append(std::to_string(_position));
    message.append(" (line ").append(std::to_string(_position + 2)).append("), ");
    message.append(problem);
    _error = std::move(message);
}

} // namespace game
