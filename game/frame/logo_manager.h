#pragma once
// The logo scene's start-up: signs in to the game services a second after the scene starts,
// and drives the start button and the first-run name entry. A stored name goes straight to
// "Main"; a new player enters a name of 2 to 12 text units, of characters the font draws
// (PlayerNameRule), and sees "Intro" first. Deleting the name asks first and then says so.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/frame/app_settings.h"

namespace engine {
class InputField;
}

namespace game {

class LogoManager final : public engine::Component {
public:
    static constexpr float kSignInDelaySeconds = 1.0f;
    static constexpr std::string_view kDeleteQuestion = "이름과 설정을 모두 지울까요?\n저장된 게임 기록은 그대로 남아요.";
    static constexpr std::string_view kDeleted = "이름을 지웠어요.\n다음 게임 시작 때 새 이름을 정해요.";
    // The stored preference of the player's name.
    static constexpr std::string_view kMyNameKey = "MyName";

    // The name-entry panel.
    engine::Handle<engine::GameObject> _nameMaker;
    // Shown for an empty name.
    engine::Handle<engine::GameObject> _nullPopup;
    // Shown for a name outside 2 to 12 units.
    engine::Handle<engine::GameObject> _212Popup;
    // Shown for a name with characters the font cannot draw (an emoji).
    engine::Handle<engine::GameObject> _undrawablePopup;
    engine::Handle<engine::InputField> _name;
    GameServicesConfig _gameServicesConfig;

    void GameStart();
    void OnMakeName();
    // Closes the name entry without a name; the title screen stays.
    void OnCloseNameMaker();
    // The "이름 삭제" button: asks in the common popup, and on yes deletes and confirms in the
    // second popup.
    void AskDeleteName();
    // Forgets every stored preference (the save file stays).
    void OnDeleteName();
    void OnMergeScene();

protected:
    void Start() override;

private:
    void InvokeAuthenticate();
};

} // namespace game
