/*
 * Writes the child count of _coins once, on Awake: three children give "x 3", and later changes
 * are not followed.
 */
#include "game/ui/ui_start_game_popup.h"

#include <string>

#include "engine/ui/text.h"
#include "game/frame/util_string.h"

namespace game {

void UIStartGamePopup::Awake() {
    const engine::GameObject* coins = _coins.Get();
    engine::Text* text = _textCoinCount.Get();
    if (coins && text) text->SetText(Util_String::Format("x {0}", {std::to_string(coins->ChildCount())}));
}

} // namespace game
