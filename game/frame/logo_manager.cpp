#include "game/frame/logo_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/store/stores.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "game/data/game_data_manager.h"
#include "game/frame/platform_services.h"

namespace game {
namespace {

constexpr std::string_view kMyNameKey = LogoManager::kMyNameKey;

void Show(const engine::Handle<engine::GameObject>& object) {
    if (engine::GameObject* target = object.Get()) target->SetActive(true);
}

void SetMyName(std::string name) {
    if (GameDataManager* data = GameDataManager::instance()) data->SetMyName(std::move(name));
    else engine::Log::Error("LogoManager: the game data is not loaded; the player's name is not kept");
}

} // namespace

void LogoManager::Start() {
    PlatformServices::Instance().ActivateGameServices(_gameServicesConfig);
    RunAfter(kSignInDelaySeconds, [this] { InvokeAuthenticate(); });
}

void LogoManager::InvokeAuthenticate() {
    engine::GameServices& games = PlatformServices::Instance().Games();
    if (games.IsAuthenticated()) return;
    games.SignIn([](bool signedIn) { engine::Log::Info(signedIn ? "로그인 성공" : "로그인 실패"); });
}

void LogoManager::GameStart() {
    std::string name = engine::Stores::Prefs().GetString(kMyNameKey, "");
    const bool known = !name.empty();
    SetMyName(std::move(name));
    if (known) engine::SceneManager::LoadScene("Main");
    else Show(_nameMaker);
}

void LogoManager::OnMakeName() {
    const engine::InputField* field = _name.Get();
    const std::string name = field ? field->GetText() : std::string();
    if (name.empty()) {
        Show(_nullPopup);
        return;
    }
    const std::size_t length = engine::utf8::Utf16Length(name);
    if (length < kMinNameLength || length > kMaxNameLength) {
        Show(_212Popup);
        return;
    }
    SetMyName(name);
    if (engine::Status stored = engine::Stores::Prefs().SetString(kMyNameKey, name); !stored)
        engine::Log::Error("LogoManager: the name is not stored and will be asked again: " + stored.Message());
    engine::SceneManager::LoadScene("Intro");
}

void LogoManager::OnDeleteName() {
    if (engine::Status deleted = engine::Stores::Prefs().DeleteAll(); !deleted)
        engine::Log::Error("LogoManager: the preferences are not deleted: " + deleted.Message());
}

void LogoManager::OnMergeScene() { engine::SceneManager::LoadScene("MergeGame"); }

} // namespace game
