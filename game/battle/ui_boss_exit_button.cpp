/*
 * Holds the game still behind a yes/no popup whose answers either leave the fight or restore the
 * time scale.
 */
#include "game/battle/ui_boss_exit_button.h"

#include "engine/core/time.h"
#include "game/battle/boss_trip.h"
#include "game/data/game_data_manager.h"
#include "game/ui/ui_common_popup.h"

namespace game {

void UIBossExitButton::OnClick() {
    UICommonPopup* popup = UICommonPopup::instance();
    if (!popup) return;
    // Done only once a popup is known to exist; otherwise nothing would be there to start time
    // again.
    engine::Time::SetTimeScale(0);
    popup->ShowYesOrNoPopup(GameDataManager::instance()->GetStringData("Boss_PopupText_Giveup"), "", "",
                            [] { BossTrip::ReturnToMain(); }, false,
                            [] { engine::Time::SetTimeScale(BossTrip::ChosenTimeScale()); });
}

} // namespace game
