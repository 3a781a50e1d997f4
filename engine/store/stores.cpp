/*
 * Holds the process's save store and preferences in one static record that the Stores functions
 * share. Open closes what was there, checks the folder, rules out a lost save, and opens both
 * files into locals; the record receives them only once both have succeeded. Save and Prefs abort
 * the process when their store is absent.
 */
#include "engine/store/stores.h"

#include <cstdlib>
#include <memory>
#include <system_error>

#include "engine/core/durable_folder.h"
#include "engine/core/log.h"
#include "engine/store/save_backups.h"

namespace engine {
namespace {

struct OpenStores {
    std::unique_ptr<SaveStore> save;
    std::unique_ptr<Preferences> prefs;
    std::filesystem::path folder;
    bool saveRefused = false;
};

OpenStores& Current() {
    static OpenStores stores;
    return stores;
}

template <typename Store>
Store& Require(const std::unique_ptr<Store>& store) {
    if (!store) {
        Log::Error("a store was used before Stores::Open");
        std::abort();
    }
    return *store;
}

} // namespace

Status Stores::Open(const std::filesystem::path& dataDir) {
    Close();
    // Cleared for each attempt, so the flag describes the latest Open. The folder is recorded
    // before the checks and stays readable after a failed Open or a Close.
    Current().saveRefused = false;
    Current().folder = dataDir;
    Status usable = DurableFolder::Create(dataDir);
    if (usable) usable = DurableFolder::CheckWritable(dataDir);
    if (!usable) {
        Log::Error(usable.Message());
        return usable;
    }
    // Both or neither: a half-open pair would let one kind of write succeed while the other is lost.
    const std::filesystem::path saveFile = dataDir / SaveBackups::kSaveFile;
    std::error_code ec;
    // The error_code overloads do not throw. If the size cannot be read, file_size returns the
    // largest value rather than 0, so such a file does not count as empty.
    const bool noSave = !std::filesystem::exists(saveFile, ec) || std::filesystem::file_size(saveFile, ec) == 0;
    // With no save and no backups this is a new player, and control goes on to SaveStore::Open.
    if (noSave && SaveBackups(dataDir).Any()) {
        Current().saveRefused = true;
        std::string message = saveFile.string() + ": cannot open: the save file is " +
                              (std::filesystem::exists(saveFile, ec) ? "empty" : "missing") +
                              ", but backups of it exist; this is a lost save, not a new player";
        Log::Error(message);
        return Status::Fail(std::move(message));
    }
    Result<std::unique_ptr<SaveStore>> save = SaveStore::Open(saveFile);
    if (!save) {
        Current().saveRefused = true;
        return Status::Fail(save.Message());
    }
    Result<std::unique_ptr<Preferences>> prefs = Preferences::Open(dataDir / "prefs.db");
    // The save store is still a local here, so returning destroys it and neither store is
    // published. The refused flag stays false, as the save file itself opened.
    if (!prefs) return Status::Fail(prefs.Message());
    Current().save = std::move(save.Value());
    Current().prefs = std::move(prefs.Value());
    return Status::Ok();
}

void Stores::Close() {
    Current().save.reset();
    Current().prefs.reset();
}

// Testing one pointer is enough, since Open sets both stores together and Close drops both.
bool Stores::IsOpen() { return Current().save != nullptr; }

bool Stores::SaveFileRefused() { return Current().saveRefused; }

const std::filesystem::path& Stores::Folder() { return Current().folder; }

SaveStore& Stores::Save() { return Require(Current().save); }

Preferences& Stores::Prefs() { return Require(Current().prefs); }

} // namespace engine
