/*
 * Sells entry to the next boss fight: OnClick asks with the price, then OnEnterConfirmed checks
 * the gold, saves the reduced amount and only after that starts the scene load. Both test
 * _entering, which nothing here clears once it is set.
 */
#include "game/battle/ui_boss_stage_button.h"

#include <cstdint>
#include <utility>

#include "game/battle/boss_stage_rules.h"
#include "game/battle/boss_trip.h"
#include "game/data/game_data_manager.h"
#include "game/frame/timed_scene_loader.h"
#include "game/frame/util_string.h"
#include "game/save/save_data.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_manager.h"

namespace game {

void UIBossStageButton::OnClick() {
    if (_entering) return;
    UICommonPopup* popup = UICommonPopup::instance();
    if (!popup) return;
    const int bossStage = SaveData::instance()->GetBossStage();
    // The stage is stored from zero but shown from one: a stored 4 is priced as 4 and named 5.
    const std::string text = Util_String::Format(GameDataManager::instance()->GetStringData("Boss_PopupText_Enter"),
                                                 {std::to_string(BossStageRules::EnterPrice(bossStage)), std::to_string(bossStage + 1)});
    // The popup may outlast the button, so its callback does nothing when the handle is empty.
    engine::Handle<UIBossStageButton> self = this;
    popup->ShowYesOrNoPopup(text, "", "", [self] {
        if (UIBossStageButton* button = self.Get()) button->OnEnterConfirmed();
    }, false);
}

void UIBossStageButton::OnEnterConfirmed() {
    if (_entering) return;
    SaveData& save = *SaveData::instance();
    // The price of the fight the popup named; the boss stage cannot change while it shows.
    const std::int64_t price = BossStageRules::EnterPrice(save.GetBossStage());
    // Gold equal to the price is enough: 500 against 500 passes and leaves 0.
    if (save.GoldCount() < price) {
        if (UIManager* ui = UIManager::instance())
            ui->ShowDialog(GameDataManager::instance()->GetStringData("MyRoom_ClothHairPopup_NoticeText_GoldLack"), Emotion::BASE,
                           nullptr);
        return;
    }
    const std::int64_t left = save.GoldCount() - price;
    // A failed write is undone (and logged): the fight is not entered unpaid.
    if (!save.Batch("BossEntry", [&save, left] {
            save.SaveGold(left);
            return true;
        }))
        return;
    // Set only after the payment is saved, so a failed write leaves the button usable for another
    // try.
    _entering = true;
    if (engine::GameObject* loading = _objLoading.Get()) loading->SetActive(true);
    StartRoutine(LoadScene(BossTrip::kSceneName));
}

engine::Routine UIBossStageButton::LoadScene(std::string sceneName) { return TimedSceneLoad(std::move(sceneName)); }

} // namespace game
