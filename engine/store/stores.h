#pragma once
// The process's open stores, in the data folder: "save.db" (tagged save store) and
// "prefs.db" (preferences). The executable opens them at start; tests open them on a
// temporary folder. Using one before Open is a programmer error.
#include <filesystem>

#include "engine/core/status.h"
#include "engine/store/preferences.h"
#include "engine/store/save_store.h"

namespace engine {

class Stores {
public:
    static Status Open(const std::filesystem::path& dataDir);
    static void Close();
    static bool IsOpen();
    static SaveStore& Save();
    static Preferences& Prefs();
};

} // namespace engine
