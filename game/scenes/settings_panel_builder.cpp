/*
 * Lays out the settings window row by row and connects its switches and buttons to the components
 * that act on them. Most clicks go to UISetting on the full-screen root; the quiet and frame-rate
 * switches have their own components on the window, and the community button calls the UI manager.
 * Each component is created before the controls that call it, and receives the images, texts and
 * switches it has to update as they are built. Click handlers hold handles, so a click after the
 * target is destroyed does nothing. The save code popup is built here too, beside the panel on the
 * same canvas.
 */
#include "game/scenes/settings_panel_builder.h"

#include <functional>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/sprite_swapper.h"
#include "engine/ui/text.h"
#include "game/art/art_paths.h"
#include "game/frame/app_settings.h"
#include "game/save/play_cloud_data_manager.h"
#include "game/scenes/popup_art.h"
#include "game/scenes/save_code_popup_builder.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/coupon_book.h"
#include "game/ui/ui_frame_rate.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_quiet_when_minimized.h"
#include "game/ui/ui_save_code_popup.h"
#include "game/ui/ui_setting.h"

namespace game {
namespace {

using engine::GameObject;

// Row tops lie one kRowStep apart (130, 236, 342, 448, 554), so a height of 96 leaves a gap of 10
// between rows.
constexpr float kRowHeight = 96;
// The frame-rate row moved what follows it down by one row.
constexpr float kRowStep = 106;

// The handle is read at the time of the click, so the function may outlive the setting it was made
// for.
std::function<void()> On(UISetting* setting, void (UISetting::*action)()) {
    const engine::Handle<UISetting> target = setting;
    return [target, action] {
        if (UISetting* s = target.Get()) (s->*action)();
    };
}

// A row: icon, label and, on the right, a switch.
GameObject* SwitchRow(GameObject* window, const char* name, float top, const char* labelKey,
                                 std::function<void()> onClick) {
    // The row hangs by its top centre, so `top` is the distance from the window's upper edge to
    // the row's upper edge. The names "Label" and of the row itself are used later to find these
    // nodes again.
    GameObject* row = UiBuilder::Node(window, name, {0.5f, 1}, {0, -top}, {520, kRowHeight}, {0.5f, 1});
    UiBuilder::AddText(UiBuilder::Node(row, "Label", {0, 0.5f}, {100, 0}, {260, 60}, {0, 0.5f}),
                       UiBuilder::Local(labelKey), 32, PopupArt::kInk, engine::TextAnchor::MiddleLeft);
    GameObject* toggle = UiBuilder::Node(row, "Switch", {1, 0.5f}, {-70, 0}, {128, 64});
    UiBuilder::AddButton(toggle, ArtPaths::kToggleOn, "", 1, engine::Color::White(), std::move(onClick));
    return toggle;
}

// The switch's art follows its state.
engine::SpriteSwapper* Swapper(GameObject* toggle) {
    auto* swapper = toggle->AddComponent<engine::SpriteSwapper>();
    swapper->SetSprites(std::string(ArtPaths::kToggleOn), std::string(ArtPaths::kToggleOff));
    return swapper;
}

// Finds the row by its name, so SwitchRow must have built that row first and with the same name.
// The on and off icons of a row are placed on the same spot, and the setting holds both in order
// to show the one that fits.
GameObject* RowIcon(GameObject* window, const char* row, const char* name, std::string_view sprite) {
    GameObject* icon = UiBuilder::Node(window->FindChild(row), name, {0, 0.5f}, {44, 0}, {64, 64});
    UiBuilder::AddImage(icon, sprite)->SetRaycastTarget(false);
    return icon;
}

// As with the rows, position.y is the upper edge: CloudSave at -576 - 106 = -682 starts 32 below
// the frame-rate row, which ends at 554 + 96 = 650.
GameObject* Button(GameObject* window, const char* name, engine::Vec2 position, float width, std::string_view art,
                   const char* labelKey, std::function<void()> onClick) {
    GameObject* button = UiBuilder::Node(window, name, {0.5f, 1}, position, {width, 84}, {0.5f, 1});
    UiBuilder::AddButton(button, art, UiBuilder::Local(labelKey), 28, PopupArt::kInk, std::move(onClick));
    return button;
}

// Field and button share a line: the field spans -260 to 70 and the button 75 to 265 around the
// window's centre.
void BuildCouponField(GameObject* window, UISetting* setting) {
    GameObject* field = UiBuilder::Node(window, "CouponField", {0.5f, 1}, {-95, -716 - kRowStep}, {330, 84}, {0.5f, 1});
    engine::InputField* input =
        UiBuilder::AddTextField(field, {ArtPaths::kPanel, 18, 30, 26, PopupArt::kInk, PopupArt::kHint}, UiBuilder::Local("Setting_CouponHint"));
    // The field takes no more characters than the longest code the coupon book allows for.
    input->SetCharacterLimit(static_cast<int>(CouponBook::kMaxCodeLength));
    setting->_inputField = input;
    Button(window, "CouponUse", {170, -716 - kRowStep}, 190, ArtPaths::kButtonYellow, "Setting_CouponUse",
           On(setting, &UISetting::EndEditCoupon));
}

} // namespace

UISetting* SettingsPanelBuilder::Build(GameObject* canvas, UIManager& ui) {
    // Created without a parent, so the manager does not belong to the canvas and hiding the panel
    // leaves it active.
    GameObject::Create("PlayCloudDataManager")->AddComponent<PlayCloudDataManager>();

    GameObject* root = UiBuilder::Fill(canvas, "UISetting");
    UiBuilder::AddImage(root, "", PopupArt::kDim); // swallows taps meant for the scene below
    auto* setting = root->AddComponent<UISetting>();
    setting->_thisObj = root;
    ui._exitOpen = setting;

    // The height follows the lowest button: SaveCode starts at 956 + 106 = 1062 and is 84 high,
    // which leaves 26 of the 1172 below it.
    GameObject* window = UiBuilder::Node(root, "Window", {0.5f, 0.5f}, {0, 0}, {620, 1066 + kRowStep});
    UiBuilder::AddImage(window, PopupArt::kFrame);
    UiBuilder::AddText(UiBuilder::Node(window, "Title", {0.5f, 1}, {0, -60}, {500, 70}),
                       UiBuilder::Local("Setting_Title"), 40, PopupArt::kInk, engine::TextAnchor::MiddleCenter,
                       engine::FontStyle::Bold);
    UiBuilder::AddButton(UiBuilder::Node(window, "Close", {1, 1}, {-14, -14}, {76, 76}), PopupArt::kButtonX, "", 1,
                         engine::Color::White(), On(setting, &UISetting::Close));

    // Swapper goes on the switch that SwitchRow returns, so the component changes the art of the
    // same object that takes the tap.
    setting->_musicBackground =
        Swapper(SwitchRow(window, "Music", 130, "Setting_Music", On(setting, &UISetting::SwitchMusic)));
    setting->_musicOn = RowIcon(window, "Music", "MusicOn", ArtPaths::kIconMusicOn);
    setting->_musicOff = RowIcon(window, "Music", "MusicOff", ArtPaths::kIconMusicOff);
    setting->_soundBackground =
        Swapper(SwitchRow(window, "Sound", 236, "Setting_Sound", On(setting, &UISetting::SwitchSound)));
    setting->_soundOn = RowIcon(window, "Sound", "SoundOn", ArtPaths::kIconSoundOn);
    setting->_soundOff = RowIcon(window, "Sound", "SoundOff", ArtPaths::kIconSoundOff);
    // The check mark on the switch tells the state.
    GameObject* notification =
        SwitchRow(window, "Notification", 342, "Setting_Notification", On(setting, &UISetting::SwitchNotification));
    setting->_notification = UiBuilder::Node(notification, "NotificationOn", {0.5f, 0.5f}, {0, 0}, {48, 48});
    // The check lies on top of the switch; as a raycast target it would take the taps meant for
    // the button below it.
    UiBuilder::AddImage(setting->_notification.Get(), ArtPaths::kIconCheck)->SetRaycastTarget(false);
    auto* quiet = window->AddComponent<UIQuietWhenMinimized>();
    // On binds UISetting methods only, so this switch and the frame-rate one capture a handle to
    // their own component in the same way.
    const engine::Handle<UIQuietWhenMinimized> quietSwitch = quiet;
    GameObject* quietRow = SwitchRow(window, "QuietWhenMinimized", 448, "Setting_QuietWhenMinimized", [quietSwitch] {
        if (UIQuietWhenMinimized* q = quietSwitch.Get()) q->Switch();
    });
    quiet->_check = UiBuilder::Node(quietRow, "QuietOn", {0.5f, 0.5f}, {0, 0}, {48, 48});
    UiBuilder::AddImage(quiet->_check.Get(), ArtPaths::kIconCheck)->SetRaycastTarget(false);
    auto* frameRate = window->AddComponent<UIFrameRate>();
    const engine::Handle<UIFrameRate> frameRateSwitch = frameRate;
    GameObject* frameRateToggle = SwitchRow(window, "FrameRate", 554, "Setting_FrameRate", [frameRateSwitch] {
        if (UIFrameRate* f = frameRateSwitch.Get()) f->Switch();
    });
    frameRate->_switch = Swapper(frameRateToggle);
    // SwitchRow returns just the switch, so the label is fetched by its path. Renaming the row or
    // its "Label" node breaks this lookup, and its result is used without a check.
    frameRate->_label = window->FindChild("FrameRate/Label")->GetComponent<engine::Text>();

    Button(window, "CloudSave", {-140, -576 - kRowStep}, 250, ArtPaths::kButtonBlue, "Setting_CloudSave",
           On(setting, &UISetting::OnCloadSave));
    Button(window, "CloudLoad", {140, -576 - kRowStep}, 250, ArtPaths::kButtonBlue, "Setting_CloudLoad",
           On(setting, &UISetting::OnCloudLoad));
    BuildCouponField(window, setting);

    // The manager is passed in by reference and is not owned by the panel, so the click keeps a
    // handle to it.
    const engine::Handle<UIManager> manager = &ui;
    // A build without a community page has no community button; the exit button then stands alone.
    const bool community = AppSettings::Instance().HasCommunityPage();
    if (community) {
        Button(window, "Community", {-140, -856 - kRowStep}, 250, ArtPaths::kButtonGreen, "Setting_Community", [manager] {
            if (UIManager* m = manager.Get()) m->OnGoNaverCafe();
        });
    }
    Button(window, "Exit", {community ? 140.0f : 0.0f, -856 - kRowStep}, 250, ArtPaths::kButtonRed, "Setting_Exit",
           On(setting, &UISetting::OnExit));

    // The parent is the canvas and not the settings root, and the call comes after that root was
    // made: as a later sibling the popup draws over the settings panel.
    const engine::Handle<UISaveCodePopup> saveCode = SaveCodePopupBuilder::Build(canvas);
    Button(window, "SaveCode", {0, -956 - kRowStep}, 300, ArtPaths::kButtonBlue, "Setting_SaveCode", [saveCode] {
        if (UISaveCodePopup* popup = saveCode.Get()) popup->Show();
    });
    return setting;
}

} // namespace game
