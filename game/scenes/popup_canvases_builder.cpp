/*
 * Builds the canvases for template popups and registers the function that fills in the character
 * popup. The canvases are made at once, as part of the scene; BuildCharPopup is only handed to the
 * template registry and does its work when the template is built. It reads the save and the game
 * data at that moment, and its buttons find the popup opener only when they are pressed.
 */
#include "game/scenes/popup_canvases_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/save/save_data.h"
#include "game/scenes/character_dialog_builder.h"
#include "game/scenes/popup_animation.h"
#include "game/scenes/popup_art.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/ui_dialog.h"
#include "game/ui/ui_popup_opener.h"

namespace game {
namespace {

// The rect transform is ensured before the canvas is added, and the object gets no parent, so it
// stands as a root of its own.
engine::GameObject* RootCanvas(const char* name, int sortingOrder) {
    engine::GameObject* root = engine::GameObject::Create(name);
    engine::RectTransform::Ensure(root);
    root->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    return root;
}

void BuildCharPopup(engine::GameObject& root) {
    engine::RectTransform* rect = engine::RectTransform::Ensure(&root);
    // Anchors at opposite corners with a zero size delta make the popup exactly as large as its
    // parent, so the dimmer covers the whole canvas at any screen size.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    UiBuilder::AddImage(&root, "", engine::Color{0, 0, 0, 0.6f});
    PopupAnimation::AddTo(&root);

    engine::GameObject* window = UiBuilder::Node(&root, "Window", {0.5f, 0.5f}, {0, 30}, {600, 800});
    UiBuilder::AddImage(window, PopupArt::kFrame);

    engine::GameObject* stage = UiBuilder::Node(window, "Portrait", {0.5f, 0.5f}, {0, 100},
                                                {CharacterDialogBuilder::kPortraitWidth,
                                                 CharacterDialogBuilder::kPortraitHeight});
    auto* avatar = stage->AddComponent<UIDialog>();
    CharacterDialogBuilder::BuildPortrait(stage, avatar);
    // Without a save the figure wears cloth 0 and hair 0. The choice is read once here, so a later
    // change of clothes does not reach a popup that is already built.
    const SaveData* save = SaveData::instance();
    avatar->SetInventoryAvatar(save ? save->CurrentSelectCloth : 0, save ? save->CurrentSelectHair : 0, Emotion::SMILE);

    // The name plate stands over the foot of the figure.
    engine::GameObject* plate = UiBuilder::Node(window, "NamePlate", {0.5f, 0.5f}, {0, -120}, {360, 56});
    UiBuilder::AddImage(plate, PopupArt::kNamePlate);
    const GameDataManager* data = GameDataManager::instance();
    UiBuilder::AddText(UiBuilder::Fill(plate, "Name", 12, 4, 12, 4), data ? data->myName() : std::string(), 32,
                       engine::Color::White(), engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);

    // Both buttons share this closure. It holds a handle rather than the reference, which would
    // dangle if the popup were destroyed first, and it does nothing when there is no opener.
    const engine::Handle<engine::GameObject> popup = &root;
    const auto close = [popup] {
        if (UIPopupOpener* opener = UIPopupOpener::instance()) opener->ClosePopup(popup.Get());
    };
    engine::GameObject* ok = UiBuilder::Node(window, "OK", {0.5f, 0}, {0, 36}, {240, 86}, {0.5f, 0});
    UiBuilder::AddButton(ok, PopupArt::kButtonYellow, UiBuilder::Local("CommonPopup_Button_Confirm"), 32,
                         engine::Color{0.35f, 0.2f, 0.05f, 1}, close);
    engine::GameObject* x = UiBuilder::Node(window, "XButton", {1, 1}, {-14, -14}, {76, 76});
    UiBuilder::AddButton(x, PopupArt::kButtonX, "", 1, engine::Color::White(), close);
}

} // namespace

PopupCanvasesBuilder::Canvases PopupCanvasesBuilder::BuildPopupCanvases() {
    // The canvases take their names from the opener's own constants, so the two sides cannot drift
    // apart. The braces are evaluated from left to right, and the opener is added when both
    // canvases exist.
    engine::GameObject* popup = RootCanvas(UIPopupOpener::kPopupCanvasName, kPopupSortingOrder);
    engine::GameObject* exit = RootCanvas(UIPopupOpener::kExitCanvasName, kExitSortingOrder);
    return {popup, exit, popup->AddComponent<UIPopupOpener>()};
}

void PopupCanvasesBuilder::RegisterCharPopupTemplate() {
    // The path comes from the opener's TemplatePath, so the name registered here follows any
    // change in how the opener forms its paths.
    engine::Templates::Register(UIPopupOpener::TemplatePath(ePopupKind::CHAR_POPUP), BuildCharPopup);
}

} // namespace game
