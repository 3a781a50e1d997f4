#pragma once
// What the player-state fuzz targets run on: quiet logs, the stores in a scratch folder of their
// own (removed at exit), a world and one save object, made once per fuzzing process.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/stores.h"
#include "game/save/save_data.h"

namespace fuzz_save {

inline std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

inline void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
}

// The save object of a new player, or null when the stores do not open.
inline game::SaveData* StartSaveObject(const std::string& name) {
    static std::unique_ptr<engine::World> world;
    engine::Log::SetQuiet(true);
    Folder() = std::filesystem::temp_directory_path() / ("idlemerge-" + name + "-fuzz-" + std::to_string(::getpid()));
    RemoveFolder();
    std::atexit(RemoveFolder);
    if (!engine::Stores::Open(Folder())) return nullptr;
    world = std::make_unique<engine::World>();
    engine::GameObject::Create("SaveData")->AddComponent<game::SaveData>();
    return game::SaveData::instance();
}

} // namespace fuzz_save
