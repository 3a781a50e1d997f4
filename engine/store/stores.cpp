#include "engine/store/stores.h"

#include <cstdlib>
#include <memory>
#include <system_error>

#include "engine/core/durable_folder.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct OpenStores {
    std::unique_ptr<SaveStore> save;
    std::unique_ptr<Preferences> prefs;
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
    Status usable = DurableFolder::Create(dataDir);
    if (usable) usable = DurableFolder::CheckWritable(dataDir);
    if (!usable) {
        Log::Error(usable.Message());
        return usable;
    }
    // Both or neither: a half-open pair would let one kind of write succeed while the other is lost.
    Result<std::unique_ptr<SaveStore>> save = SaveStore::Open(dataDir / "save.db");
    if (!save) return Status::Fail(save.Message());
    Result<std::unique_ptr<Preferences>> prefs = Preferences::Open(dataDir / "prefs.db");
    if (!prefs) return Status::Fail(prefs.Message());
    Current().save = std::move(save.Value());
    Current().prefs = std::move(prefs.Value());
    return Status::Ok();
}

void Stores::Close() {
    Current().save.reset();
    Current().prefs.reset();
}

bool Stores::IsOpen() { return Current().save != nullptr; }

SaveStore& Stores::Save() { return Require(Current().save); }

Preferences& Stores::Prefs() { return Require(Current().prefs); }

} // namespace engine
