/*
 * Compares this build's version with the one on its store page. Start fills the version label and
 * launches CheckVersion, which waits for the reply and passes it to OnPageArrived. That method
 * either stays quiet, reports the missing connection or calls ShowUpdatePopup.
 */
#include "game/frame/version_check_mgr.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/frame/component_extension.h"
#include "game/frame/platform_services.h"
#include "game/ui/ui_common_popup.h"

namespace game {
namespace {

// Null when the scene has no popup, so each caller tests the result before using it.
UICommonPopup* Popup() {
    UICommonPopup* popup = UICommonPopup::instance();
    if (!popup) engine::Log::Warning("VersionCheckMgr: no common popup in the scene to show the result");
    return popup;
}

} // namespace

std::optional<std::string> VersionCheckMgr::FindVersionMarker(std::string_view page) {
    const std::size_t at = page.find(kMarker);
    if (at == std::string_view::npos) return std::nullopt;
    // substr stops at the end of the page, so a marker cut off there gives a shorter string, which
    // cannot equal a full 9-character version.
    return std::string(page.substr(at, kVersionLength));
}

void VersionCheckMgr::Start() {
    // A build without a store page has nothing to check against: no request, no message.
    const bool check = !isTestMode && !url.empty();
    if (check) ComponentExtension::SetActive(_wwwLoading, true);
    if (engine::Text* text = _textVersion.Get()) text->SetText(version);
    // Returns only after the label is set, so the version is shown even when no check runs.
    if (!check) return;
    StartRoutine(CheckVersion());
}

engine::Routine VersionCheckMgr::CheckVersion() {
    // The reply may come after this object is gone; it then lands in the shared slot unseen.
    auto reply = std::make_shared<std::optional<engine::HttpResponse>>();
    PlatformServices::Instance().Http().Get(url, timeoutSeconds,
                                            [reply](const engine::HttpResponse& response) { *reply = response; });
    auto replied = [reply] { return reply->has_value(); };
    co_await engine::WaitUntil{replied};
    ComponentExtension::SetActive(_wwwLoading, false);
    // The wait ended on has_value(), so the optional inside the shared slot holds a response here.
    OnPageArrived(**reply);
}

void VersionCheckMgr::OnPageArrived(const engine::HttpResponse& response) const {
    // Handled before the marker search, so a failed request is not mistaken for a page without a
    // marker.
    if (!response.IsOk()) {
        engine::Log::Warning(response.error);
        if (UICommonPopup* popup = Popup()) popup->ShowOKPopup("인터넷 연결이 되지 않았습니다.", "확인", nullptr, false);
        return;
    }
    if (const std::optional<std::string> found = FindVersionMarker(response.body)) {
        // Plain equality, not an ordering: a build "KVR_1.2.4" against a page with "KVR_1.2.3" is
        // offered the update too.
        const bool same = *found == version;
        engine::Log::Info((same ? "true : " : "false : ") + *found + " : " + version);
        if (same) return;
    }
    ShowUpdatePopup();
}

void VersionCheckMgr::ShowUpdatePopup() const {
    UICommonPopup* popup = Popup();
    if (!popup) return;
    popup->ShowYesOrNoPopup(
        "새로운 버전이 출시되었습니다.\n업데이트를 하시기 바랍니다.", "업데이트", "게임진행",
        [storePage = url] {
            if (engine::Status opened = PlatformServices::Instance().Browser().OpenUrl(storePage); !opened)
                engine::Log::Warning("cannot open the store page: " + opened.Message());
        },
        false, nullptr);
}

} // namespace game
