/*
 * Binds a record type and an int key to the table base, whose two hooks take the key and the whole
 * record from JSON.
 */
#pragma once
// Sample keyed table: items by Id.
#include <string>

#include "game/data/varnex/excel_table.h"

namespace Varnex {

struct TableExample1Record {
    int Id = 0;
    std::string Name;
    int Value = 0;
};

class TableExample1 : public ExcelTable<int, TableExample1Record> {
protected:
    int KeyFromDictionary(const nlohmann::json& record) const override;
    TableExample1Record RecordFromDictionary(const nlohmann::json& record) const override;
};

} // namespace Varnex
