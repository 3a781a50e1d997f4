/*
 * Builds the process-wide settings from a JSON text asset laid over built-in defaults. Parse
 * starts from Defaults and overwrites the fields the text names, Load falls back to Defaults when
 * the asset is absent or rejected, and Instance stores the result of the first Load. Install
 * writes to the same storage, so calling it before the first Instance keeps the asset from being
 * read.
 */
#include "game/frame/app_settings.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/store/text_assets.h"

namespace game {
namespace {

using nlohmann::json;

constexpr std::string_view kVersionMarker = "KVR_";
// The marker's 4 characters plus 5 more: "KVR_1.0.0" fits, "KVR_1.0.10" has 10 and does not.
constexpr std::size_t kVersionLength = 9;

// Empty until Instance or Install fills it; the function-local static is built on first use.
std::optional<AppSettings>& Installed() {
    static std::optional<AppSettings> settings;
    return settings;
}

// Copies `object[key]` into `field` when present; throws json::type_error on a wrong kind.
template <typename T>
void ReadField(const json& object, const char* key, T& field) {
    // An explicit null counts as present, so it throws instead of keeping the default.
    if (const auto it = object.find(key); it != object.end()) field = it->get<T>();
}

// A misspelt key is reported but does not fail the parse.
void WarnAboutUnknownKeys(const json& object, std::initializer_list<std::string_view> known, std::string_view where) {
    for (const auto& [key, value] : object.items()) {
        bool isKnown = false;
        for (std::string_view name : known) isKnown = isKnown || key == name;
        if (!isKnown) engine::Log::Warning("settings: unknown key \"" + std::string(where) + key + "\" ignored");
    }
}

bool IsCheckableVersion(std::string_view version) {
    return version.size() == kVersionLength && version.starts_with(kVersionMarker);
}

} // namespace

AppSettings AppSettings::Defaults() {
    AppSettings settings;
    // No store page and no community page until the project has real ones: no update check,
    // no community button (Settings/README.md says how a build sets them).
    settings.applicationVersion = "KVR_1.0.0";
    settings.isTestMode = false;
    settings.couponListPath = "Settings/coupons";
    return settings;
}

engine::Result<AppSettings> AppSettings::Parse(std::string_view text) {
    // The false turns off parse exceptions, so bad syntax comes back as a discarded value to test.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return engine::Status::Fail("settings: not a JSON object");
    AppSettings settings = Defaults();
    try {
        WarnAboutUnknownKeys(root,
                             {"storePageUrl", "applicationVersion", "isTestMode", "gameServices", "communityPageUrl",
                              "couponListPath"},
                             "");
        ReadField(root, "storePageUrl", settings.storePageUrl);
        ReadField(root, "applicationVersion", settings.applicationVersion);
        ReadField(root, "isTestMode", settings.isTestMode);
        ReadField(root, "communityPageUrl", settings.communityPageUrl);
        ReadField(root, "couponListPath", settings.couponListPath);
        if (const auto services = root.find("gameServices"); services != root.end()) {
            if (!services->is_object()) return engine::Status::Fail("settings: \"gameServices\" is not an object");
            WarnAboutUnknownKeys(*services, {"enableSavedGames", "debugLogging"}, "gameServices.");
            ReadField(*services, "enableSavedGames", settings.gameServices.enableSavedGames);
            ReadField(*services, "debugLogging", settings.gameServices.debugLogging);
        }
    } catch (const json::exception& wrongKind) {
        // One wrong field rejects the whole text; values already read are dropped with the local
        // object.
        return engine::Status::Fail(std::string("settings: ") + wrongKind.what());
    }
    // Only a warning: the settings are still returned with the odd version in place.
    if (!IsCheckableVersion(settings.applicationVersion))
        engine::Log::Warning("settings: version \"" + settings.applicationVersion +
                             "\" is not \"KVR_\" and five characters; the update check will always offer an update");
    return settings;
}

AppSettings AppSettings::Load() {
    const std::optional<std::string> text = engine::TextAssets::Load(kAssetPath);
    if (!text) {
        engine::Log::Info("settings: no " + std::string(kAssetPath) + " asset; using the built-in defaults");
        return Defaults();
    }
    engine::Result<AppSettings> parsed = Parse(*text);
    if (!parsed) {
        engine::Log::Error(parsed.Message() + "; using the built-in defaults");
        return Defaults();
    }
    return std::move(parsed.Value());
}

// Later Install calls assign into the same object, so a reference held from here sees the new
// values.
const AppSettings& AppSettings::Instance() {
    std::optional<AppSettings>& settings = Installed();
    if (!settings) settings = Load();
    return *settings;
}

void AppSettings::Install(AppSettings settings) { Installed() = std::move(settings); }

} // namespace game
