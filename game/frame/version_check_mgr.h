#pragma once
// The update check of the logo scene: fetches the game's store page and looks for the version
// marker "KVR_" in it. When the 9 characters from the first marker on differ from this build's
// version, or there is no marker, it offers the update; when the page cannot be fetched it says
// there is no connection. Play goes on in every case.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/net/http_client.h"

namespace engine {
class Text;
}

namespace game {

class VersionCheckMgr final : public engine::Component {
public:
    static constexpr std::string_view kMarker = "KVR_";
    static constexpr std::size_t kVersionLength = 9;

    // Shown while the store page is fetched.
    engine::Handle<engine::GameObject> _wwwLoading;
    engine::Handle<engine::Text> _textVersion;
    // Empty: no check (a build that has no store page yet).
    std::string url;
    bool isTestMode = false;
    // This build's version string, in the 9-character form of the marker.
    std::string version;
    double timeoutSeconds = 10;

    // The marker and what follows it (9 characters, fewer at the end of the page), or nothing
    // when the page has no marker.
    static std::optional<std::string> FindVersionMarker(std::string_view page);

protected:
    void Start() override;

private:
    engine::Routine CheckVersion();
    void OnPageArrived(const engine::HttpResponse& response) const;
    void ShowUpdatePopup() const;
};

} // namespace game
