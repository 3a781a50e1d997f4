#pragma once
// The process's open stores, in the data folder: "save.db" (tagged save store) and
// "prefs.db" (preferences). The executable opens them at start; tests open them on a
// temporary folder. Using one before Open is a programmer error.
#include <filesystem>

#include "engine/core/paths.h"
#include "engine/core/status.h"
#include "engine/store/preferences.h"
#include "engine/store/save_store.h"

namespace engine {

class Stores {
public:
    // Creates the folder on first use. Fails (and leaves every store closed) when the folder or
    // either file cannot be opened; the message names the file and the cause.
    static Status Open(const std::filesystem::path& dataDir = Paths::DataDir());
    static void Close();
    static bool IsOpen();
    static SaveStore& Save();
    static Preferences& Prefs();
};

} // namespace engine
