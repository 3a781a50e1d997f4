/*
 * Builds the title screen with its managers, name entry window and messages. Build first makes the
 * managers and the LogoManager and VersionCheckMgr components, then the canvas parts, because the
 * part builders store the objects they make in those components. Buttons reach LogoManager through
 * a handle. The name window, the messages and the loading plate are built hidden and wait for the
 * component that holds them. Parts made later lie in front, so the order of the calls in Build is
 * also the order of the layers.
 */
#include "game/scenes/logo_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/app_settings.h"
#include "game/frame/audio_manager.h"
#include "game/frame/game_disable_timer.h"
#include "game/frame/logo_manager.h"
#include "game/frame/logo_sound.h"
#include "game/frame/once_create.h"
#include "game/frame/version_check_mgr.h"
#include "game/scenes/common_popups_builder.h"
#include "game/scenes/popup_art.h"
#include "game/scenes/startup_art.h"
#include "game/scenes/startup_templates.h"
#include "game/scenes/ui_builder.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;

const Color kLogoInk{0.23f, 0.14f, 0.07f, 1};
// Black at 60 percent, so the title screen still shows through behind the name window.
const Color kDim{0, 0, 0, 0.6f};
const Color kHint{0.55f, 0.5f, 0.45f, 1};
const Color kTitle{0.62f, 0.27f, 0.04f, 1};

void BuildManagers() {
    OnceCreate* once = GameObject::Create("OnceCreate")->AddComponent<OnceCreate>();
    // The two lists belong together by index: entry i of _name is the tag of the object that
    // template i makes. Adding to both in one loop keeps them the same length and in the same
    // order.
    for (const StartupTemplates::LongLived& entry : StartupTemplates::kAll) {
        once->_name.emplace_back(entry.tag);
        once->_templates.emplace_back(entry.path);
    }
    // The start button stores the name in the data, so the tables must be there from the start.
    if (!GameDataManager::instance()) (void)GameDataManager::Create(); // a failure is logged by Create
    GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    GameObject::Create("LogoSound")->AddComponent<LogoSound>()->_clip = std::string(LogoScene::kMusic);
}

GameObject* BuildCanvas() {
    GameObject* canvas = GameObject::Create("Canvas");
    engine::RectTransform::Ensure(canvas);
    canvas->AddComponent<engine::Canvas>();
    return canvas;
}

// A short message on a dark plate that hides itself after a few seconds.
GameObject* BuildSelfHidingMessage(GameObject* canvas, std::string name, std::string text) {
    // The messages made here share one place, so two shown at once would cover each other.
    GameObject* message = UiBuilder::Node(canvas, std::move(name), {0.5f, 0.5f}, {0, -240}, {600, 96});
    UiBuilder::AddImage(message, StartupArt::kMessagePlate);
    UiBuilder::AddText(UiBuilder::Fill(message, "Text", 16, 8, 16, 8), std::move(text), 30, Color::White());
    message->AddComponent<GameDisableTimer>();
    // Hidden from the start; the caller keeps the returned pointer, which is the way to show the
    // message later.
    message->SetActive(false);
    return message;
}

// Builds the window in which the player types a name and leaves it hidden in logo->_nameMaker. The
// input field goes to logo->_name, and the two buttons call OnCloseNameMaker and OnMakeName.
void BuildNameMaker(GameObject* canvas, LogoManager* logo) {
    GameObject* panel = UiBuilder::Fill(canvas, "NameMaker");
    UiBuilder::AddImage(panel, "", kDim); // swallows taps meant for the title screen
    GameObject* window = UiBuilder::Node(panel, "Window", {0.5f, 0.5f}, {0, 80}, {620, 440});
    UiBuilder::AddImage(window, PopupArt::kFrame);
    UiBuilder::AddText(UiBuilder::Node(window, "Title", {0.5f, 1}, {0, -90}, {540, 70}), "용사의 이름을 정해 주세요", 36,
                       kLogoInk, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);

    GameObject* field = UiBuilder::Node(window, "NameField", {0.5f, 0.5f}, {0, 10}, {480, 84});
    // The hint names the same range of 2 to 12 characters as the 212Popup text in Build, so the
    // two texts have to change together.
    logo->_name = UiBuilder::AddTextField(field, {StartupArt::kInputBox, 20, 34, 30, kLogoInk, kHint}, "2~12자");

    const engine::Handle<LogoManager> target = logo;
    // Centred 14 units inside the window's top right corner. With half its size being 38, the
    // button reaches 24 units past both edges.
    UiBuilder::AddButton(UiBuilder::Node(window, "Close", {1, 1}, {-14, -14}, {76, 76}, {0.5f, 0.5f}), PopupArt::kButtonX,
                         "", 1, Color::White(), [target] {
                             if (LogoManager* manager = target.Get()) manager->OnCloseNameMaker();
                         });
    UiBuilder::AddButton(UiBuilder::Node(window, "Confirm", {0.5f, 0}, {0, 40}, {240, 86}, {0.5f, 0}),
                         PopupArt::kButtonYellow, "확인", 32, kLogoInk, [target] {
                             if (LogoManager* manager = target.Get()) manager->OnMakeName();
                         });
    // The whole panel is switched off, not just the window, so the dim layer goes with it and taps
    // reach the title screen again.
    panel->SetActive(false);
    logo->_nameMaker = panel;
}

// Builds the always visible part of the screen. The buttons are tied to LogoManager, while the
// version text and the loading plate are stored in the version check.
void BuildTitleScreen(GameObject* canvas, LogoManager* logo, VersionCheckMgr* versionCheck) {
    UiBuilder::AddImage(UiBuilder::Fill(canvas, "Background"), StartupArt::kLogoBackground);
    UiBuilder::AddImage(UiBuilder::Node(canvas, "Emblem", {0.5f, 1}, {0, -330}, {300, 300}), StartupArt::kLogoEmblem);
    UiBuilder::AddText(UiBuilder::Node(canvas, "Title", {0.5f, 1}, {0, -560}, {680, 120}), "Idle Merge", 88, kTitle,
                       engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    UiBuilder::AddText(UiBuilder::Node(canvas, "Subtitle", {0.5f, 1}, {0, -640}, {680, 60}),
                       "무기를 합쳐 강해지는 방치형 RPG", 32, kLogoInk);

    const engine::Handle<LogoManager> target = logo;
    // Makes a click callback from a LogoManager method. The handle and the method pointer are
    // captured by value, because the callback is kept by the button after this function has
    // returned. For example, call(&LogoManager::GameStart) gives a function that runs GameStart on
    // the manager, or does nothing if it is gone.
    const auto call = [target](void (LogoManager::*handler)()) {
        return [target, handler] {
            if (LogoManager* manager = target.Get()) (manager->*handler)();
        };
    };
    UiBuilder::AddButton(UiBuilder::Node(canvas, "GameStart", {0.5f, 0}, {0, 260}, {380, 116}, {0.5f, 0}),
                         StartupArt::kStartButton, "게임 시작", 44, Color::White(), call(&LogoManager::GameStart));
    // This button and the next mirror each other, 100 units in from the left and the right edge
    // and 60 below the top.
    UiBuilder::AddButton(UiBuilder::Node(canvas, "DeleteName", {0, 1}, {100, -60}, {170, 64}), StartupArt::kSmallButton,
                         "이름 삭제", 24, kLogoInk, call(&LogoManager::AskDeleteName));
    UiBuilder::AddButton(UiBuilder::Node(canvas, "MergeGame", {1, 1}, {-100, -60}, {170, 64}), StartupArt::kSmallButton,
                         "머지 게임", 24, kLogoInk, call(&LogoManager::OnMergeScene));

    // Starts empty, since the version check holds the text and the version string it gets in
    // Build.
    versionCheck->_textVersion = UiBuilder::AddText(
        UiBuilder::Node(canvas, "TextVersion", {1, 0}, {-24, 20}, {320, 44}, {1, 0}), "", 24, Color::White(),
        engine::TextAnchor::LowerRight);
    // Sits below the start button, whose lower edge is at 260, so both can be seen together. It is
    // filled in completely before it is hidden.
    GameObject* loading = UiBuilder::Node(canvas, "WwwLoading", {0.5f, 0}, {0, 150}, {440, 72});
    UiBuilder::AddImage(loading, StartupArt::kMessagePlate);
    UiBuilder::AddImage(UiBuilder::Node(loading, "Spinner", {0, 0.5f}, {44, 0}, {48, 48}), PopupArt::kSpinner);
    UiBuilder::AddText(UiBuilder::Fill(loading, "Text", 80, 6, 16, 6), "새 버전을 확인하고 있어요", 26, Color::White());
    loading->SetActive(false);
    versionCheck->_wwwLoading = loading;
}

} // namespace

void LogoScene::Build() {
    // Comes first because it makes sure that the game data is there before LogoManager and its
    // buttons exist.
    BuildManagers();
    const AppSettings& settings = AppSettings::Instance();

    auto* logo = GameObject::Create("LogoManager")->AddComponent<LogoManager>();
    logo->_gameServicesConfig = settings.gameServices;
    auto* versionCheck = GameObject::Create("VersionCheckMgr")->AddComponent<VersionCheckMgr>();
    // The address, the version and the test flag are taken from the settings here, before the
    // version check gets its screen objects.
    versionCheck->url = settings.storePageUrl;
    versionCheck->version = settings.applicationVersion;
    versionCheck->isTestMode = settings.isTestMode;

    GameObject* canvas = BuildCanvas();
    BuildTitleScreen(canvas, logo, versionCheck);
    BuildNameMaker(canvas, logo);
    // Made after the name window so that the messages appear in front of its dim layer, as they
    // comment on the name typed there.
    logo->_nullPopup = BuildSelfHidingMessage(canvas, "NullPopup", "이름을 입력해 주세요.");
    logo->_212Popup = BuildSelfHidingMessage(canvas, "212Popup", "이름은 2~12자로 정해 주세요.");
    logo->_undrawablePopup =
        BuildSelfHidingMessage(canvas, "UndrawablePopup", "이름은 한글, 영문, 숫자로 정해 주세요.");
    // Last of all, which puts the common popups in front of the title screen, the name window and
    // the messages.
    CommonPopupsBuilder::BuildCommonPopups(canvas);
}

} // namespace game
