/*
 * Supplies the pieces a scene is assembled from: a tagged camera, root canvases, bands, and an
 * overlay canvas filled with the message surfaces. Camera and canvases are joined by the tag
 * alone, not by a pointer passed between the calls. In BuildMessages the order of the calls is the
 * order of the children on the canvas, and so decides which surface covers which.
 */
#include "game/scenes/scene_shell.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/scenes/character_dialog_builder.h"
#include "game/scenes/common_popups_builder.h"
#include "game/scenes/message_overlays_builder.h"
#include "game/scenes/yes_or_no_popup_builder.h"
#include "game/ui/ui_dialog.h"

namespace game {

using engine::GameObject;

GameObject* SceneShell::BuildCamera(const char* name, engine::Color background) {
    GameObject* object = GameObject::Create(name);
    object->SetTag("MainCamera");
    // The upper edge of the view is at -1.8 + 6.4 = 4.6, so the ground at -1 lies 5.6 units, or
    // 560 pixels, below it.
    object->SetLocalPosition(kCameraPosition);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(kCameraHalfHeight);
    camera->SetBackgroundColor(background);
    return object;
}

GameObject* SceneShell::RootCanvas(const char* name, engine::RenderMode mode, int sortingOrder) {
    GameObject* root = GameObject::Create(name);
    engine::RectTransform::Ensure(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(mode);
    // The tag must stay the same as the one set in BuildCamera, or the canvas finds no camera. An
    // overlay canvas needs none.
    if (mode == engine::RenderMode::ScreenSpaceCamera) canvas->SetWorldCameraTag("MainCamera");
    canvas->SetSortingOrder(sortingOrder);
    return root;
}

GameObject* SceneShell::Band(GameObject* canvas, const char* name, float top, float height) {
    GameObject* band = GameObject::Create(name, canvas);
    engine::RectTransform* rect = engine::RectTransform::Ensure(band);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    // The anchors already stretch over the full width, so 0 here means no change to it; the height
    // is absolute because both anchors share the top edge.
    rect->SetSizeDelta({0, height});
    rect->SetAnchoredPosition({0, -top});
    return band;
}

// Size and pivot are left as they were. With both anchors in one point the size delta is the
// panel's whole size, so a panel that was stretched before needs its size set again.
void SceneShell::MoveInto(GameObject* panel, GameObject* place, engine::Vec2 position) {
    panel->SetParent(place);
    engine::RectTransform* rect = engine::RectTransform::Ensure(panel);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
}

SceneShell::Messages SceneShell::BuildMessages(const char* canvasName, int sortingOrder,
                                               const std::function<void(GameObject* canvas)>& panels) {
    GameObject* canvas = RootCanvas(canvasName, engine::RenderMode::ScreenSpaceOverlay, sortingOrder);
    // Calling an empty std::function would throw, hence the test.
    if (panels) panels(canvas);
    Messages messages;
    messages.playerDialog = CharacterDialogBuilder::BuildCharacterDialog(canvas);
    messages.selectDialog = CharacterDialogBuilder::BuildSelectDialog(canvas);
    messages.playerDialog->gameObject()->SetActive(false);
    messages.selectDialog->gameObject()->SetActive(false);
    messages.yesOrNoPopup = YesOrNoPopupBuilder::BuildYesOrNoPopup(canvas);
    const CommonPopupsBuilder::Popups popups = CommonPopupsBuilder::BuildCommonPopups(canvas);
    messages.commonPopup = popups.popup;
    messages.commonPopup2 = popups.popup2;
    messages.toast = MessageOverlaysBuilder::BuildToast(canvas);
    messages.connecting = MessageOverlaysBuilder::BuildConnectingOverlay(canvas);
    return messages;
}

} // namespace game
