#pragma once
// Sample record list: monster waves per stage.
#include <string>

#include "game/data/varnex/excel_record_list.h"

namespace Varnex {

struct ListExample2Record {
    int Stage = 0;
    std::string Monster;
    int Count = 0;
};

class ListExample2 : public ExcelRecordList<ListExample2Record> {
protected:
    ListExample2Record RecordFromDictionary(const nlohmann::json& record) const override;
};

} // namespace Varnex
