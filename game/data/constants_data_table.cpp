/*
 * Reads named numbers once into a dictionary and can check that the required ones are present. The
 * check has to come after the read, since on an empty table it reports every key.
 */
#include "game/data/constants_data_table.h"

#include "engine/core/log.h"
#include "game/data/table_reader.h"

namespace game {

engine::Status ConstantsDataTable::ReadScriptData() {
    return ReadOnce(_bReadStringScriptData, [this] {
        _data.Clear();
        return ReadTableRows(ResourcePath, BaseCnt, [this](TableRow& row) {
            ConstantsData d;
            d.Id = row.Text(0);
            d.Value = row.Float(1);
            // Copied beforehand: argument order is unspecified, so d.Id could already be moved
            // from within the call.
            std::string key = d.Id;
            row.AddTo(_data, 0, std::move(key), std::move(d));
        });
    });
}

engine::Status ConstantsDataTable::CheckRequiredKeys() const {
    std::string missing;
    for (std::string_view key : RequiredKeys) {
        if (_data.Contains(key)) continue;
        // Collects all absent keys, so one message names them together.
        missing.append(missing.empty() ? "" : ", ").append(key);
    }
    if (missing.empty()) return engine::Status::Ok();
    std::string message(ResourcePath);
    message.append(": missing constants ").append(missing);
    engine::Log::Error("data table " + message);
    return engine::Status::Fail(std::move(message));
}

} // namespace game
