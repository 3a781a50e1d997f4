#pragma once
// A growth menu as "Main" holds it, on the shipped tables: a menu canvas, above it a message
// canvas with the common popups, the toast and the character dialogs, the interface controller,
// the drawn art, a silent audio controller that keeps what it played, input with the event
// system for real taps, and a player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_controller.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/templates.h"
#include "engine/input/input_system.h"
#include "engine/render/sprite_provider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/art/game_art.h"
#include "game/audio/interface_sounds.h"
#include "game/frame/event_manager.h"
#include "game/scenes/character_dialog_builder.h"
#include "game/scenes/common_popups_builder.h"
#include "game/scenes/message_overlays_builder.h"
#include "game/scenes/popup_animation.h"
#include "game/scenes/popup_art.h"
#include "game/ui/popup_close.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_dialog.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_toast_popup.h"
#include "menus_fixture.h"

namespace game::menus_test {

class MenuSceneFixture : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        engine::SpriteProvider::ClearRegistry();
        RegisterGameArt();
        PopupArt::Register();
        InterfaceSounds::Register(audio);
        engine::World::Batch batch;
        // As in Main: the menus on one canvas, the messages on one drawn above it.
        engine::GameObject* menus = Canvas("MenuCanvas", 100);
        canvas = Canvas("MessageCanvas", 200);
        ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        place = UiBuilder::Fill(menus, "MenuPlace", 0, 140, 0, 720);
        popups = CommonPopupsBuilder::BuildCommonPopups(canvas);
        toast = MessageOverlaysBuilder::BuildToast(canvas);
        ui->_playerDialog = CharacterDialogBuilder::BuildCharacterDialog(canvas);
        ui->_selectDialog = CharacterDialogBuilder::BuildSelectDialog(canvas);
        ui->_playerDialog->gameObject()->SetActive(false);
        ui->_selectDialog->gameObject()->SetActive(false);
    }
    void TearDown() override {
        MenusFixture::TearDown();
        engine::Templates::ClearRegistry();
        engine::SpriteProvider::ClearRegistry();
    }

    static engine::GameObject* Canvas(const char* name, int order) {
        engine::GameObject* root = engine::GameObject::Create(name);
        engine::RectTransform::Ensure(root);
        root->AddComponent<engine::Canvas>()->SetSortingOrder(order);
        return root;
    }
    // Runs a builder as a scene load does: its components wake once it has returned.
    template <typename Build>
    static auto Built(Build&& build) {
        engine::World::Batch batch;
        return std::forward<Build>(build)();
    }

    // A finger tap on the middle of the object, one input event per frame.
    void Tap(const engine::GameObject* object) {
        ASSERT_TRUE(object);
        ASSERT_TRUE(object->ActiveInHierarchy()) << object->Name();
        const engine::Vec2 centre = object->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        input.Enqueue(engine::InputEvent::PointerDown(0, centre));
        driver.StepFrames(1);
        input.Enqueue(engine::InputEvent::PointerUp(0, centre));
        driver.StepFrames(1);
    }
    // Lets the question's opening motion end, answers yes and lets it close.
    // A finger held on the object for `seconds`, then lifted.
    void Hold(const engine::GameObject* object, double seconds) {
        ASSERT_TRUE(object);
        const engine::Vec2 centre = object->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        input.Enqueue(engine::InputEvent::PointerDown(0, centre));
        driver.RunFor(seconds);
        input.Enqueue(engine::InputEvent::PointerUp(0, centre));
        driver.StepFrames(1);
    }
    void TapYes() { Answer(popups.popup->_yesBtn.Get()); }
    void TapOk() { Answer(popups.popup->_okBtn.Get()); }
    void Answer(const engine::GameObject* button) {
        driver.RunFor(PopupAnimation::kOpenSeconds + 0.05);
        Tap(button);
        driver.RunFor(PopupClose::HideDelay);
        driver.StepFrames(1);
    }
    bool Asking() const { return popups.popup->_thisObj->ActiveSelf(); }

    static bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
    static std::string Local(std::string_view key) { return GameDataManager::instance()->GetStringData(key); }
    // The character line showing, if any; it is taken away as the player's tap would.
    std::vector<std::string> Lines() {
        UIDialog* dialog = ui->_playerDialog.Get();
        if (!dialog->gameObject()->ActiveSelf()) return {};
        const std::string line = dialog->_limitVisible->GetText();
        dialog->gameObject()->SetActive(false);
        return {line};
    }
    std::vector<std::string> Sounds() {
        std::vector<std::string> played = speakers->PlayedNames();
        speakers->ClearHistory();
        return played;
    }

    engine::NullAudioDevice* speakers = nullptr;
    engine::AudioController audio{[this] {
        auto device = std::make_unique<engine::NullAudioDevice>();
        speakers = device.get();
        return device;
    }()};
    engine::InputSystem input{world};
    engine::EventSystem events{world, input};
    engine::GameObject* canvas = nullptr; // the messages' canvas
    engine::GameObject* place = nullptr;  // the menu area
    UIManager* ui = nullptr;
    CommonPopupsBuilder::Popups popups{};
    UIToastPopup* toast = nullptr;
};

} // namespace game::menus_test
