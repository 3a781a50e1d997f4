#pragma once
// The long-lived managers the logo scene brings up once (OnceCreate) and keeps across scenes:
// the player state and the per-frame pump of the platform services. Each is a template whose
// root carries its tag.
#include <array>
#include <string_view>

namespace game {

class StartupTemplates {
public:
    struct LongLived {
        std::string_view tag;
        std::string_view path;
    };
    static constexpr LongLived kSaveData{"SaveData", "Managers/SaveData"};
    static constexpr LongLived kPlatformServicesPump{"PlatformServicesPump", "Managers/PlatformServicesPump"};
    // In creation order.
    static constexpr std::array<LongLived, 2> kAll{kPlatformServicesPump, kSaveData};

    static void Register();
};

} // namespace game
