#pragma once
// A fixed number of saved values keyed 0 .. N-1 by an int or an enumeration. The entry count
// never changes, so a load or a cloud string can only replace values, never add keys.
#include <array>
#include <cassert>
#include <cstddef>

namespace game {

template <typename Key, typename Value, std::size_t N>
class IndexedValues {
public:
    static constexpr std::size_t Count = N;

    // Whether the key names an entry; an index outside is a caller error for operator[].
    static constexpr bool Contains(Key key) {
        const auto index = static_cast<long long>(key);
        return index >= 0 && index < static_cast<long long>(N);
    }

    Value& operator[](Key key) {
        assert(Contains(key) && "no such saved entry");
        return _values[static_cast<std::size_t>(key)];
    }
    const Value& operator[](Key key) const {
        assert(Contains(key) && "no such saved entry");
        return _values[static_cast<std::size_t>(key)];
    }

    static constexpr std::size_t size() { return N; }
    auto begin() { return _values.begin(); }
    auto end() { return _values.end(); }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

    bool operator==(const IndexedValues&) const = default;

private:
    std::array<Value, N> _values{};
};

} // namespace game
