/*
 * Registers a template for each long-lived manager; its builder tags the root, adds the manager
 * and then the component that keeps it across scenes.
 */
#include "game/scenes/startup_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "game/frame/dont_destroy_obejct.h"
#include "game/frame/platform_services_pump.h"
#include "game/save/save_data.h"

namespace game {
namespace {

template <typename Manager>
void RegisterLongLived(const StartupTemplates::LongLived& entry) {
    // The tag is copied into the builder, which runs later and so must not refer to `entry`.
    engine::Templates::Register(std::string(entry.path), [tag = std::string(entry.tag)](engine::GameObject& root) {
        root.SetTag(tag);
        root.AddComponent<Manager>();
        root.AddComponent<DontDestroyObejct>();
    });
}

} // namespace

void StartupTemplates::Register() {
    RegisterLongLived<PlatformServicesPump>(kPlatformServicesPump);
    RegisterLongLived<SaveData>(kSaveData);
}

} // namespace game
