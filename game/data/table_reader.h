#pragma once
// Reads one table asset in the table text format: line 1 is the row count, then one record
// per line with comma-separated fields, no header; lines after the counted rows are ignored.
// Any fault (missing asset, bad count, too few lines, a field that does not read, a duplicate
// key) stops the read with an error naming the asset, row and column, which is also logged.
#include <string>
#include <string_view>

#include "engine/core/status.h"
#include "game/data/table_row.h"

namespace game {

class TableReader {
public:
    explicit TableReader(std::string_view resourcePath);
    // The current row points into this reader's own text and path.
    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;

    // Loads the asset ("DataTable/Weapon_Data_Tbl") and reads the row count of line 1.
    engine::Status ReadFileOut();
    int BaseCnt() const { return _baseCnt; }

    // The next counted row, or nullptr once every counted row was handed out or the asset
    // ran out of lines (then Finish reports it).
    TableRow* NextRow();
    // The outcome of the read: the failed row's error, missing lines, or Ok.
    engine::Status Finish();

private:
    engine::Status Fail(std::string message);

    std::string _resourcePath;
    std::string _text;
    std::size_t _cursor = 0;
    int _baseCnt = 0;
    int _nextRow = 0;
    bool _linesRanOut = false;
    TableRow _row;
};

// Reads the asset at resourcePath: sets baseCnt from line 1 and hands each counted row to
// readRow(TableRow&), in order, until a row fails. A count of 0 or less reads no row.
template <typename ReadRow>
engine::Status ReadTableRows(std::string_view resourcePath, int& baseCnt, ReadRow&& readRow) {
    TableReader reader(resourcePath);
    if (engine::Status opened = reader.ReadFileOut(); !opened) return opened;
    baseCnt = reader.BaseCnt();
    while (TableRow* row = reader.NextRow()) {
        readRow(*row);
        if (row->Failed()) break;
    }
    return reader.Finish();
}

} // namespace game

namespace game {

// For the load-once tables: runs read() unless an earlier read succeeded. The flag is set only
// by a successful read, so a failed table never reports itself as loaded.
template <typename Read>
engine::Status ReadOnce(bool& alreadyRead, Read&& read) {
    if (alreadyRead) return engine::Status::Ok();
    engine::Status status = read();
    alreadyRead = status.IsOk();
    return status;
}

} // namespace game
