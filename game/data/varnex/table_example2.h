#pragma once
// Sample keyed table: experience needed and reward per level.
#include <cstdint>

#include "game/data/varnex/excel_table.h"

namespace Varnex {

struct TableExample2Record {
    int Level = 0;
    std::int64_t NeedExp = 0;
    float Reward = 0.0f;
};

class TableExample2 : public ExcelTable<int, TableExample2Record> {
protected:
    int KeyFromDictionary(const nlohmann::json& record) const override;
    TableExample2Record RecordFromDictionary(const nlohmann::json& record) const override;
};

} // namespace Varnex
