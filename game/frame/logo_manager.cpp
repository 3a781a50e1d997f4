/*
 * Leads the player from the logo scene into the game. GameStart and OnMakeName both pass the name
 * to the game data before they load a scene, and the preference under `kMyNameKey` decides on the
 * next start whether the name is asked for again. Sign-in runs beside this on its own delay, and
 * nothing here waits for its result.
 */
#include "game/frame/logo_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/store/stores.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/platform_services.h"
#include "game/frame/player_name_rule.h"
#include "game/save/stored_times.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_common_popup2.h"

namespace game {
namespace {

constexpr std::string_view kMyNameKey = LogoManager::kMyNameKey;

// A handle that is unset or whose object is gone is skipped silently.
void Show(const engine::Handle<engine::GameObject>& object) {
    if (engine::GameObject* target = object.Get()) target->SetActive(true);
}

void SetMyName(std::string name) {
    if (GameDataManager* data = GameDataManager::instance()) data->SetMyName(std::move(name));
    else engine::Log::Error("LogoManager: the game data is not loaded; the player's name is not kept");
}

} // namespace

void LogoManager::Start() {
    // Activation comes before the delayed sign-in, so the configuration is already in place when
    // it runs.
    PlatformServices::Instance().ActivateGameServices(_gameServicesConfig);
    RunAfter(kSignInDelaySeconds, [this] { InvokeAuthenticate(); });
}

void LogoManager::InvokeAuthenticate() {
    engine::GameServices& games = PlatformServices::Instance().Games();
    // A session that is already signed in is left as it is.
    if (games.IsAuthenticated()) return;
    games.SignIn([](bool signedIn) { engine::Log::Info(signedIn ? "로그인 성공" : "로그인 실패"); });
}

void LogoManager::GameStart() {
    std::string name = engine::Stores::Prefs().GetString(kMyNameKey, "");
    // Must be read before the move below, which leaves `name` unspecified.
    const bool known = !name.empty();
    SetMyName(std::move(name));
    if (known) engine::SceneManager::LoadScene("Main");
    else Show(_nameMaker);
}

void LogoManager::OnMakeName() {
    const engine::InputField* field = _name.Get();
    // Without an input field the name counts as empty and the player sees `_nullPopup`.
    const std::string name = field ? field->GetText() : std::string();
    switch (PlayerNameRule::Check(name)) {
    case PlayerNameRule::Verdict::Empty: Show(_nullPopup); return;
    case PlayerNameRule::Verdict::BadLength: Show(_212Popup); return;
    case PlayerNameRule::Verdict::Undrawable: Show(_undrawablePopup); return;
    case PlayerNameRule::Verdict::Ok: break;
    }
    SetMyName(name);
    // A failed write does not stop the player: the name set above serves this run, and only the
    // next start lacks it.
    if (engine::Status stored = engine::Stores::Prefs().SetString(kMyNameKey, name); !stored)
        engine::Log::Error("LogoManager: the name is not stored and will be asked again: " + stored.Message());
    engine::SceneManager::LoadScene("Intro");
}

void LogoManager::OnCloseNameMaker() {
    if (engine::GameObject* panel = _nameMaker.Get()) panel->SetActive(false);
}

void LogoManager::AskDeleteName() {
    UICommonPopup* popup = UICommonPopup::instance();
    if (!popup) {
        engine::Log::Warning("LogoManager: no popup to ask with; the name is kept");
        return;
    }
    // The popup may answer after this component is gone, so the callback holds a handle and does
    // nothing once it no longer resolves.
    const engine::Handle<LogoManager> self = this;
    popup->ShowYesOrNoPopup(std::string(kDeleteQuestion), "지우기", "취소", [self] {
        LogoManager* manager = self.Get();
        if (!manager) return;
        manager->OnDeleteName();
        if (UICommonPopup2* done = UICommonPopup2::instance()) done->ShowOKPopup(std::string(kDeleted), "확인", nullptr, false);
    }, true, nullptr);
}

void LogoManager::OnDeleteName() {
    // Reward times are progress, not settings: an older version's go to the save store first.
    StoredTimes::AdoptPreferences();
    if (engine::Status deleted = engine::Stores::Prefs().DeleteAll(); !deleted)
        engine::Log::Error("LogoManager: the preferences are not deleted: " + deleted.Message());
}

void LogoManager::OnMergeScene() { engine::SceneManager::LoadScene("MergeGame"); }

} // namespace game
