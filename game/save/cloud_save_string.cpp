/*
 * Turns the player state and four preference texts into one comma-terminated string and back. Both
 * directions walk the state with the same SaveState::Visit order, so a field is known only by its
 * position, and changing that order on one side would shift the later values. Parse splits the
 * text into views, checks the count, lets FieldReader fill a fresh state, and then takes the
 * preferences from the position where the reader stopped.
 */
#include "game/save/cloud_save_string.h"

#include <cctype>
#include <charconv>
#include <cstdint>

namespace game {
namespace {

constexpr std::string_view kNone = "None";

class FieldWriter {
public:
    explicit FieldWriter(std::string& out) : _out(out) {}

    template <typename Integer>
    void operator()(const SaveTag&, Integer value) {
        // Twenty-four characters are enough for a 64-bit integer, whose longest text is 20 with
        // the sign, so the conversion result needs no check.
        char digits[24];
        const auto [end, ec] = std::to_chars(digits, digits + sizeof(digits), value);
        _out.append(digits, end).push_back(',');
    }
    void operator()(const SaveTag&, bool value) { _out.append(value ? "True," : "False,"); }

private:
    std::string& _out;
};

// Only `text` is lowered, so `word` must already be in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
}

// Reads the pieces in visiting order; the first bad piece stops it and is kept as the error.
class FieldReader {
public:
    FieldReader(const std::vector<std::string_view>& pieces, const SaveFieldRanges& ranges)
        : _pieces(pieces), _ranges(ranges) {}

    template <typename Integer>
    void operator()(const SaveTag& tag, Integer& value) {
        const std::string_view piece = Next();
        if (!_status) return;
        const char* end = piece.data() + piece.size();
        const auto [ptr, ec] = std::from_chars(piece.data(), end, value);
        // A number followed by other characters converts without an error, so the end is compared
        // too: "12x" stops at the x and is refused.
        if (ec == std::errc::result_out_of_range) Fail(tag, piece, "is out of range");
        else if (ec != std::errc() || ptr != end) Fail(tag, piece, "is not an integer");
        else if (const FieldRange range = _ranges.Of(tag); !range.Contains(value))
            Fail(tag, piece, "is outside " + std::to_string(range.min) + ".." + std::to_string(range.max));
    }
    void operator()(const SaveTag& tag, bool& value) {
        const std::string_view piece = Next();
        if (!_status) return;
        if (EqualsIgnoringCase(piece, "true")) value = true;
        else if (EqualsIgnoringCase(piece, "false")) value = false;
        else Fail(tag, piece, "is not True or False");
    }

    std::size_t Position() const { return _position; }
    const engine::Status& Status() const { return _status; }

private:
    // Relies on Parse having made sure of STATE_FIELD_COUNT pieces; the state visit must not ask
    // for more. After an error the position stays put.
    std::string_view Next() { return _status ? _pieces[_position++] : std::string_view{}; }
    void Fail(const SaveTag& tag, std::string_view piece, const std::string& reason) {
        constexpr std::size_t kShown = 24;
        std::string shown(piece.substr(0, kShown));
        if (piece.size() > kShown) shown += "...";
        // Next has already moved on, so the zero-based index of the bad piece is one less.
        _status = engine::Status::Fail("field " + std::to_string(_position - 1) + " (" + tag.Text() + "): '" + shown +
                                      "' " + reason);
    }

    const std::vector<std::string_view>& _pieces;
    const SaveFieldRanges& _ranges;
    std::size_t _position = 0;
    engine::Status _status;
};

// "1,2," gives "1", "2" and an empty last piece, hence the room for one more than FIELD_COUNT. The
// views point into `data`, which must outlive them.
std::vector<std::string_view> SplitAtCommas(std::string_view data) {
    std::vector<std::string_view> pieces;
    pieces.reserve(CloudSaveString::FIELD_COUNT + 1);
    for (;;) {
        const std::size_t comma = data.find(',');
        pieces.push_back(data.substr(0, comma));
        if (comma == std::string_view::npos) return pieces;
        data.remove_prefix(comma + 1);
    }
}

} // namespace

std::string CloudSaveString::Write(const SaveState& state, const PreferenceValues& preferences) {
    std::string out;
    out.reserve(4096);
    SaveState::Visit(state, SaveOrder::TotalSaveData, FieldWriter(out));
    for (const std::string& value : preferences) out.append(value.empty() ? kNone : value).push_back(',');
    return out;
}

engine::Result<CloudSaveString::Parsed> CloudSaveString::Parse(std::string_view data, const SaveFieldRanges& ranges) {
    const std::vector<std::string_view> pieces = SplitAtCommas(data);
    if (pieces.size() < static_cast<std::size_t>(STATE_FIELD_COUNT))
        return engine::Status::Fail("the string has " + std::to_string(pieces.size()) + " field(s), the state needs " +
                                    std::to_string(STATE_FIELD_COUNT));
    Parsed parsed;
    FieldReader reader(pieces, ranges);
    SaveState::Visit(parsed.state, SaveOrder::TotalSaveData, reader);
    if (!reader.Status()) return reader.Status();
    for (std::size_t p = reader.Position(); p < pieces.size() && parsed.preferences.size() < PreferenceKeys.size(); ++p)
        parsed.preferences.emplace_back(pieces[p] == kNone ? std::string_view{} : pieces[p]);
    return parsed;
}

} // namespace game
