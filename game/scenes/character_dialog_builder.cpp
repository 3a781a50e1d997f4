/*
 * Builds two variants of one dialog from a shared function, differing in how a tap is answered and
 * how much room the text gets. The objects are created from back to front: dimmed root, portrait,
 * box, then name plate and text. Every text and portrait layer is wired into the UIDialog
 * component on the root, which fills them when a line is shown.
 */
#include "game/scenes/character_dialog_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/scenes/popup_art.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/ui_dialog.h"

namespace game {
namespace {

const engine::Color kDim{0, 0, 0, 0.35f};
const engine::Color kTextBrown{0.29f, 0.18f, 0.1f, 1};
constexpr float kBoxHeight = 280;

enum class DialogKind { Message, Confirmation };

// Centred in the portrait at full portrait size and shifted only in height, so layers drawn to the
// same frame line up. It takes no taps, which leaves them to the dialog's root.
engine::Image* Layer(engine::GameObject* portrait, const char* name, float y) {
    engine::GameObject* object = UiBuilder::Node(portrait, name, {0.5f, 0.5f}, {0, y},
                                                 {CharacterDialogBuilder::kPortraitWidth,
                                                  CharacterDialogBuilder::kPortraitHeight});
    engine::Image* image = UiBuilder::AddImage(object, "");
    image->SetRaycastTarget(false);
    image->SetEnabled(false); // no picture until the dialog sets one
    return image;
}

// Returns with the root inactive in both cases. The button callbacks keep a handle to the dialog,
// so a click after its destruction does nothing.
UIDialog* Build(engine::GameObject* canvas, const char* name, DialogKind kind) {
    engine::GameObject* root = UiBuilder::Fill(canvas, name);
    auto* dialog = root->AddComponent<UIDialog>();
    const engine::Handle<UIDialog> handle = dialog;
    engine::Image* dim = UiBuilder::AddImage(root, "", kDim);
    // The whole root becomes one button for a message. A confirmation gets no such button, since a
    // stray tap would count as yes.
    if (kind == DialogKind::Message)
        root->AddComponent<engine::Button>()->OnClick().AddListener([handle] {
            if (handle) handle->OnClose();
        });
    else
        dim->SetRaycastTarget(true); // taps beside the buttons go nowhere

    // The portrait stands on the box, its lower body hidden behind it.
    engine::GameObject* portrait = UiBuilder::Node(root, "Portrait", {0, 0}, {210, kBoxHeight + 150},
                                                   {CharacterDialogBuilder::kPortraitWidth,
                                                    CharacterDialogBuilder::kPortraitHeight});
    CharacterDialogBuilder::BuildPortrait(portrait, dialog);

    // Created after the portrait and therefore drawn over it. The box reaches from 24 to 304 above
    // the bottom edge, while the portrait's centre is at 280 + 150 = 430.
    engine::GameObject* box = UiBuilder::Node(root, "Box", {0.5f, 0}, {0, 24}, {680, kBoxHeight}, {0.5f, 0});
    UiBuilder::AddImage(box, PopupArt::kDialogBox)->SetRaycastTarget(false);

    // Anchored to the box's top left corner with its pivot at half height, so 28 of its 56 units
    // stand above the box's edge.
    engine::GameObject* plate = UiBuilder::Node(box, "NamePlate", {0, 1}, {28, 0}, {240, 56}, {0, 0.5f});
    UiBuilder::AddImage(plate, PopupArt::kNamePlate)->SetRaycastTarget(false);
    engine::GameObject* nameText = UiBuilder::Fill(plate, "Name", 12, 4, 12, 4);
    dialog->_name = UiBuilder::AddText(nameText, "", 30, engine::Color::White(), engine::TextAnchor::MiddleCenter,
                                       engine::FontStyle::Bold);

    // Lifts the text clear of the buttons: its lower margin becomes 34 + 84 = 118, and the buttons
    // end at 30 + 72 = 102. The text keeps 114 units of height, against 198 in a message.
    const float buttonsRow = kind == DialogKind::Confirmation ? 84 : 0;
    engine::GameObject* talk = UiBuilder::Fill(box, "Talk", 40, 34 + buttonsRow, 40, 48);
    dialog->_limitVisible = UiBuilder::AddText(talk, "", 30, kTextBrown, engine::TextAnchor::UpperLeft);
    dialog->_limitVisible->SetLineSpacing(1.15f);

    // Hidden until the first line; the dialog shows itself.
    root->SetActive(false);
    if (kind == DialogKind::Message) {
        engine::GameObject* next = UiBuilder::Node(box, "Next", {1, 0}, {-44, 36}, {36, 28});
        UiBuilder::AddImage(next, PopupArt::kNextMark)->SetRaycastTarget(false);
        return dialog;
    }
    const engine::Color dark{0.35f, 0.2f, 0.05f, 1};
    // Yes spans -412 to -232 from the right edge and No spans -216 to -36, which leaves a gap of
    // 16.
    engine::GameObject* yes = UiBuilder::Node(box, "Yes", {1, 0}, {-322, 30}, {180, 72}, {0.5f, 0});
    UiBuilder::AddButton(yes, PopupArt::kButtonYellow, UiBuilder::Local("CommonPopup_Button_Yes"), 30, dark, [handle] {
        if (handle) handle->OnClose();
    });
    engine::GameObject* no = UiBuilder::Node(box, "No", {1, 0}, {-126, 30}, {180, 72}, {0.5f, 0});
    UiBuilder::AddButton(no, PopupArt::kButtonBlue, UiBuilder::Local("CommonPopup_Button_No"), 30,
                         engine::Color::White(), [handle] {
                             if (!handle) return;
                             // Unlike yes, this path hides the dialog here itself, after OnCancel
                             // has run.
                             handle->OnCancel();
                             handle->gameObject()->SetActive(false);
                         });
    return dialog;
}

} // namespace

UIDialog* CharacterDialogBuilder::BuildCharacterDialog(engine::GameObject* canvas) {
    return Build(canvas, "PlayerDialog", DialogKind::Message);
}

UIDialog* CharacterDialogBuilder::BuildSelectDialog(engine::GameObject* canvas) {
    return Build(canvas, "SelectDialog", DialogKind::Confirmation);
}

// The order of these calls is the drawing order: back hair, body, face, front hair. Both hair
// layers share kHairY, so they must be moved together.
void CharacterDialogBuilder::BuildPortrait(engine::GameObject* parent, UIDialog* dialog) {
    dialog->_hairBack = Layer(parent, "HairBack", UIDialog::kHairY);
    dialog->_body = Layer(parent, "Body", 0);
    dialog->_face = Layer(parent, "Face", 0);
    dialog->_hairFront = Layer(parent, "HairFront", UIDialog::kHairY);
}

} // namespace game
