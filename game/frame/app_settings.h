#pragma once
// The settings a build chooses: the store page and the version string of the update check,
// the test mode, the game-services configuration, the community page and the coupon list.
// They live in one asset, Settings/app_settings.json, that a build replaces; without it the
// built-in defaults apply. No secrets belong here: the asset ships readable.
#include <string>
#include <string_view>

#include "engine/core/status.h"

namespace game {

struct GameServicesConfig {
    // The cloud save needs the saved games of the game services.
    bool enableSavedGames = true;
    bool debugLogging = false;
    bool operator==(const GameServicesConfig&) const = default;
};

class AppSettings {
public:
    static constexpr std::string_view kAssetPath = "Settings/app_settings";

    // The game's own store page, fetched by the update check and opened by its "update" button;
    // empty: no check.
    std::string storePageUrl;
    // "KVR_" and five characters: the update check compares the 9 characters that follow the
    // first "KVR_" of the store page with it.
    std::string applicationVersion;
    // Skips the update check.
    bool isTestMode = false;
    GameServicesConfig gameServices;
    // Empty: the community button is hidden.
    std::string communityPageUrl;
    bool HasCommunityPage() const { return !communityPageUrl.empty(); }
    // Text asset with the coupon codes.
    std::string couponListPath;

    static AppSettings Defaults();
    // Fields absent from the text keep their defaults; a field of the wrong kind, or a text
    // that is no JSON object, fails.
    static engine::Result<AppSettings> Parse(std::string_view json);
    // The asset, else the defaults (with a log line saying why).
    static AppSettings Load();

    // The process's settings, loaded on first use.
    static const AppSettings& Instance();
    // Replaces them (tests and tools).
    static void Install(AppSettings settings);

    bool operator==(const AppSettings&) const = default;
};

} // namespace game
