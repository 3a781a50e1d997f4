/*
 * Holds the process's single set of services in one static slot that Instance fills on demand and
 * Install overwrites. Callers borrow references from it, and replies move only when Pump runs.
 */
#include "game/frame/platform_services.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/services/local_game_services.h"

namespace game {
namespace {

std::unique_ptr<PlatformServices>& Installed() {
    static std::unique_ptr<PlatformServices> services;
    return services;
}

} // namespace

// Games, Http and Pump dereference both pointers unchecked, so neither may be null.
PlatformServices::PlatformServices(std::unique_ptr<engine::GameServices> games,
                                   std::unique_ptr<engine::HttpClient> http, engine::UrlOpener browser)
    : _games(std::move(games)), _http(std::move(http)), _browser(std::move(browser)) {}

std::unique_ptr<PlatformServices> PlatformServices::CreateDefault() {
    return std::make_unique<PlatformServices>(std::make_unique<engine::LocalGameServices>(),
                                              std::make_unique<engine::HttpClient>(), engine::UrlOpener());
}

PlatformServices& PlatformServices::Instance() {
    std::unique_ptr<PlatformServices>& services = Installed();
    if (!services) services = CreateDefault();
    return *services;
}

// The previous services are destroyed here, so references taken from them earlier must not be used
// again.
void PlatformServices::Install(std::unique_ptr<PlatformServices> services) { Installed() = std::move(services); }

// The state belongs to this object: after an Install, the new services count as inactive until
// this is called on them.
void PlatformServices::ActivateGameServices(const GameServicesConfig& config) {
    _gameServicesConfig = config;
    _gameServicesActive = true;
    if (config.debugLogging)
        engine::Log::Debug(std::string("game services active, saved games ") +
                           (config.enableSavedGames ? "enabled" : "disabled"));
}

void PlatformServices::Pump(double realSeconds) {
    _http->Pump();
    _games->Update(realSeconds);
}

} // namespace game
