#pragma once
// A keyed table or record list read from a JSON table asset ("ExcelJsons/" + table name).
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/status.h"

namespace Varnex {

class ExcelTableBase {
public:
    virtual ~ExcelTableBase() = default;

    // The table name; set by Load.
    std::string Name;

    // Fills the table from its asset; the base holds no records and reads nothing.
    virtual engine::Status Load(std::string_view tableName) {
        (void)tableName;
        return engine::Status::Ok();
    }

protected:
    // Sets Name and reads the table's asset as a JSON array. Fails with "not found json data"
    // when there is no asset and "invalid json data" when the text is no JSON array.
    engine::Result<nlohmann::json> ReadRecords(std::string_view tableName);

    // Hands every element of `records` to add (which returns its error text, if any) and
    // reports the first error; the elements after a bad one are still added.
    template <typename Add>
    static engine::Status AddAll(const nlohmann::json& records, Add&& add) {
        std::optional<std::string> firstError;
        for (const nlohmann::json& record : records) {
            std::optional<std::string> error = add(record);
            if (error && !firstError) firstError = std::move(error);
        }
        return firstError ? engine::Status::Fail(*firstError) : engine::Status::Ok();
    }
};

} // namespace Varnex
