#pragma once
// The one place that owns the platform services the game uses for the whole process: the game
// services (sign-in, saved games), the web client and the browser opener. Built on first use
// with the local implementations; tests and other platforms install their own. Replies arrive
// only through Pump, which a PlatformServicesPump calls once a frame.
#include <memory>

#include "engine/net/http_client.h"
#include "engine/net/url_opener.h"
#include "engine/services/game_services.h"
#include "game/frame/app_settings.h"

namespace game {

class PlatformServices {
public:
    PlatformServices(std::unique_ptr<engine::GameServices> games, std::unique_ptr<engine::HttpClient> http,
                     engine::UrlOpener browser);
    // Local game services with their cloud folder in the data folder, and the desktop browser.
    static std::unique_ptr<PlatformServices> CreateDefault();

    static PlatformServices& Instance();
    // Replaces the process's services; nullptr makes the next Instance build the defaults.
    static void Install(std::unique_ptr<PlatformServices> services);

    engine::GameServices& Games() { return *_games; }
    engine::HttpClient& Http() { return *_http; }
    const engine::UrlOpener& Browser() const { return _browser; }

    // Makes the game services the active platform with this configuration (start-up does it
    // once in the logo scene).
    void ActivateGameServices(const GameServicesConfig& config);
    bool IsGameServicesActive() const { return _gameServicesActive; }
    // What the cloud save asks before it opens a saved game.
    bool SavedGamesEnabled() const { return _gameServicesActive && _gameServicesConfig.enableSavedGames; }

    // Moves pending requests on and delivers the replies that have arrived.
    void Pump(double realSeconds);

private:
    std::unique_ptr<engine::GameServices> _games;
    std::unique_ptr<engine::HttpClient> _http;
    engine::UrlOpener _browser;
    GameServicesConfig _gameServicesConfig;
    bool _gameServicesActive = false;
};

} // namespace game
