/*
 * A stored 0 shows the mark at Start; pressing the button stores 1 and hides the mark at once, so
 * later starts find it switched off.
 */
#include "game/menus/ui_dress_room_new_mark.h"

#include "engine/core/game_object.h"
#include "engine/store/preferences.h"
#include "engine/store/stores.h"

namespace game {

void UIDressRoomNewMark::Start() {
    if (engine::GameObject* mark = _newMark.Get()) mark->SetActive(engine::Stores::Prefs().GetInt(kPreference) == 0);
}

void UIDressRoomNewMark::OnSelectBtn() {
    (void)engine::Stores::Prefs().SetInt(kPreference, 1);
    if (engine::GameObject* mark = _newMark.Get()) mark->SetActive(false);
}

} // namespace game
