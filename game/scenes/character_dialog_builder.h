#pragma once
// Scene data of the character dialogs: a full-screen layer with the portrait standing on a
// text box with the speaker's name plate. The message dialog closes (or moves to the next line)
// on a tap anywhere; the confirmation dialog instead has yes and no buttons: yes is the
// dialog's closing tap (it runs the end action), no hides it without running anything. Both
// start hidden.
#include "game/art/art_paths.h"

namespace engine {
class GameObject;
}

namespace game {

class UIDialog;

class CharacterDialogBuilder {
public:
    // Every portrait layer at the art's own size, so the hair heights line up with its drawing.
    static constexpr float kPortraitWidth = ArtPaths::kPortraitWidth;
    static constexpr float kPortraitHeight = ArtPaths::kPortraitHeight;

    // UIManager's `_playerDialog`.
    static UIDialog* BuildCharacterDialog(engine::GameObject* canvas);
    // UIManager's `_selectDialog`.
    static UIDialog* BuildSelectDialog(engine::GameObject* canvas);
    // The portrait layers (hair back, body, face, hair front) under `parent`, wired into `dialog`.
    static void BuildPortrait(engine::GameObject* parent, UIDialog* dialog);
};

} // namespace game
