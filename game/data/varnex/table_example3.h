#pragma once
// Sample keyed table: switchable entries with a list of values each.
#include <string>
#include <vector>

#include "game/data/varnex/excel_table.h"

namespace Varnex {

struct TableExample3Record {
    int Code = 0;
    std::string Title;
    bool Enabled = false;
    std::vector<int> Values;
};

class TableExample3 : public ExcelTable<int, TableExample3Record> {
protected:
    int KeyFromDictionary(const nlohmann::json& record) const override;
    TableExample3Record RecordFromDictionary(const nlohmann::json& record) const override;
};

} // namespace Varnex
