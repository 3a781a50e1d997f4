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
    // either file cannot be opened; the message names the file and the cause. A save file that
    // is missing or empty while backups of it exist is refused as damaged, not taken for a new
    // player.
    static Status Open(const std::filesystem::path& dataDir = Paths::DataDir());
    // Whether the last Open failed on the save file itself (so a backup could stand in).
    static bool SaveFileRefused();
    // The folder the stores were opened in.
    static const std::filesystem::path& Folder();
    static void Close();
    static bool IsOpen();
    static SaveStore& Save();
    static Preferences& Prefs();
};

} // namespace engine
