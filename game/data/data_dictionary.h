#pragma once
// Records by key, kept in the order they were added (the table's row order). Records are
// filled once at start-up; pointers to them stay valid from then on.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// Lets string-keyed dictionaries be searched with a string_view without building a string.
struct TransparentStringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <typename Key, typename Record>
class DataDictionary {
public:
    struct Entry {
        Key key;
        Record record;
    };

    // The record under `key`, or nullptr.
    template <typename K>
    const Record* Find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].record;
    }
    template <typename K>
    bool Contains(const K& key) const { return _index.find(key) != _index.end(); }

    // False (and nothing stored) when the key is already present.
    bool Add(Key key, Record record) {
        if (_index.find(key) != _index.end()) return false;
        _index.emplace(key, static_cast<std::uint32_t>(_entries.size()));
        _entries.push_back(Entry{std::move(key), std::move(record)});
        return true;
    }

    void Reserve(std::size_t count) {
        _entries.reserve(count);
        _index.reserve(count);
    }
    void Clear() {
        _entries.clear();
        _index.clear();
    }

    std::size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    // Entries in the order they were added.
    auto begin() const { return _entries.cbegin(); }
    auto end() const { return _entries.cend(); }

private:
    using Hash = std::conditional_t<std::is_same_v<Key, std::string>, TransparentStringHash, std::hash<Key>>;
    using Equal = std::conditional_t<std::is_same_v<Key, std::string>, std::equal_to<>, std::equal_to<Key>>;

    std::vector<Entry> _entries;
    std::unordered_map<Key, std::uint32_t, Hash, Equal> _index;
};

} // namespace game
