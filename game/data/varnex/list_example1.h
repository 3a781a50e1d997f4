#pragma once
// Sample record list: names with scores.
#include <string>

#include "game/data/varnex/excel_record_list.h"

namespace Varnex {

struct ListExample1Record {
    std::string Name;
    int Score = 0;
};

class ListExample1 : public ExcelRecordList<ListExample1Record> {
protected:
    ListExample1Record RecordFromDictionary(const nlohmann::json& record) const override;
};

} // namespace Varnex
