/*
 * Shows the merge pictures at the result item's position for kDuration, then hides them and
 * reveals that item. PlayEffect fills the sprites and starts a timer, OnEndEffect undoes it, and
 * the effect object's active flag is the only record that an effect is running.
 */
#include "game/merge/merge_effect.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace game {

bool MergeEffect::IsShowing() const {
    const engine::GameObject* shown = effectObject.Get();
    return shown && shown->ActiveSelf();
}

void MergeEffect::PlayEffect(const std::string& before01, const std::string& before02, const std::string& after,
                             engine::GameObject* afterObj) {
    engine::GameObject* shown = effectObject.Get();
    if (!shown) return;
    shown->SetActive(true);
    if (engine::Image* image = spriteBefore01.Get()) image->SetSprite(before01);
    if (engine::Image* image = spriteBefore02.Get()) image->SetSprite(before02);
    if (engine::Image* image = spriteAfter.Get()) image->SetSprite(after);
    for (const auto& object : objOn)
        if (engine::GameObject* o = object.Get()) o->SetActive(true);
    if (afterObj) {
        const engine::Vec3 at = afterObj->Position();
        shown->SetPosition({at.x, at.y, 0});
    }
    afterItem = afterObj;
    // A timer left from an earlier effect would otherwise hide this one before its own time is
    // over.
    StopAllRoutines();
    RunAfter(kDuration, [this] { OnEndEffect(); });
}

void MergeEffect::OnEndEffect() {
    // The handle is empty if the item was destroyed meanwhile; then only the effect is hidden.
    if (engine::GameObject* item = afterItem.Get()) item->SetActive(true);
    for (const auto& object : objOn)
        if (engine::GameObject* o = object.Get()) o->SetActive(false);
    if (engine::GameObject* shown = effectObject.Get()) shown->SetActive(false);
}

} // namespace game
