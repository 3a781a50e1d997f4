#pragma once
// Records by key from a JSON array of objects. A derived table says how one object gives
// its key and its record. Every fault is logged as "[table|key]message"; Load reports the
// first one, keeping the records that did read.
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/data/data_dictionary.h"
#include "game/data/varnex/excel_table_base.h"
#include "game/frame/util_string.h"

namespace Varnex {

template <typename KEY, typename VALUE>
class ExcelTable : public ExcelTableBase {
public:
    engine::Status Load(std::string_view tableName) override {
        engine::Result<nlohmann::json> records = ReadRecords(tableName);
        if (!records) return engine::Status::Fail(ErrorLog(KEY{}, records.Message()));
        return AddAll(records.Value(), [this](const nlohmann::json& record) { return Add(record); });
    }

    // The record, or nullptr (logged) when the key is absent.
    const VALUE* Record(const KEY& key) const {
        const VALUE* record = _records.Find(key);
        if (record == nullptr) ErrorLog(key, "not found record");
        return record;
    }
    bool IsExist(const KEY& key) const { return _records.Contains(key); }
    std::vector<KEY> GetKeyList() const {
        std::vector<KEY> keys;
        keys.reserve(_records.Count());
        for (const auto& entry : _records) keys.push_back(entry.key);
        return keys;
    }
    // The records, looked up key by key from a key list taken when the sequence is made.
    auto EnumerableValues() const {
        return GetKeyList() | std::views::transform([this](const KEY& key) { return _records.Find(key); });
    }

protected:
    virtual KEY KeyFromDictionary(const nlohmann::json& record) const = 0;
    virtual VALUE RecordFromDictionary(const nlohmann::json& record) const = 0;

    // Logs "[Name|key]message" as an error and returns that text.
    std::string ErrorLog(const KEY& key, std::string_view message) const {
        std::string line = game::Util_String::Format("[{0}|{1}]{2}", {Name, KeyText(key), message});
        engine::Log::Error(line);
        return line;
    }

    game::DataDictionary<KEY, VALUE> _records;

private:
    // The error text, or nothing when the record was stored.
    std::optional<std::string> Add(const nlohmann::json& record) {
        if (!record.is_object()) return ErrorLog(KEY{}, "record is not an object");
        KEY key{};
        try {
            key = KeyFromDictionary(record);
            if (_records.Contains(key)) return ErrorLog(key, "record has duplicated key");
            _records.Add(key, RecordFromDictionary(record));
        } catch (const nlohmann::json::exception& e) {
            return ErrorLog(key, std::string("invalid record: ") + e.what());
        }
        return std::nullopt;
    }

    static std::string KeyText(const KEY& key) {
        if constexpr (std::is_arithmetic_v<KEY>)
            return std::to_string(key);
        else
            return std::string(key);
    }
};

} // namespace Varnex
