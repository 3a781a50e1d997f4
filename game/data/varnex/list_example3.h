/*
 * Pairs a two-field record with a list base class, so this class supplies only the conversion from
 * JSON.
 */
#pragma once
// Sample record list: weighted texts.
#include <string>

#include "game/data/varnex/excel_record_list.h"

namespace Varnex {

struct ListExample3Record {
    std::string Text;
    float Weight = 0.0f;
};

class ListExample3 : public ExcelRecordList<ListExample3Record> {
protected:
    ListExample3Record RecordFromDictionary(const nlohmann::json& record) const override;
};

} // namespace Varnex
