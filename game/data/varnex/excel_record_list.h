#pragma once
// Records in array order from a JSON array of objects; a derived list says how one object
// gives its record. Faults are logged as "[table]message"; Load reports the first one.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/data/varnex/excel_table_base.h"

namespace Varnex {

template <typename RECORD>
class ExcelRecordList : public ExcelTableBase {
public:
    engine::Status Load(std::string_view tableName) override {
        engine::Result<nlohmann::json> records = ReadRecords(tableName);
        if (!records) return engine::Status::Fail(ErrorLog(records.Message()));
        return AddAll(records.Value(), [this](const nlohmann::json& record) { return Add(record); });
    }

    std::vector<RECORD> ToArray() const { return _records; }

protected:
    virtual RECORD RecordFromDictionary(const nlohmann::json& record) const = 0;

    std::vector<RECORD> _records;

private:
    // The error text, or nothing when the record was stored.
    std::optional<std::string> Add(const nlohmann::json& record) {
        if (!record.is_object()) return ErrorLog("record is not an object");
        try {
            _records.push_back(RecordFromDictionary(record));
        } catch (const nlohmann::json::exception& e) {
            return ErrorLog(std::string("invalid record: ") + e.what());
        }
        return std::nullopt;
    }

    // Logs "[Name]message" as an error and returns that text.
    std::string ErrorLog(std::string_view message) const {
        std::string line = "[" + Name + "]" + std::string(message);
        engine::Log::Error(line);
        return line;
    }
};

} // namespace Varnex
