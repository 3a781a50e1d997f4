/*
 * Redraws the work room's gauge from the save and the data tables, and closes the room, on its own
 * or on the way to the shop. RefreshData works everything out anew from the saved reset level and
 * points, so the controls show the save as it stood at the last call. The only state kept between
 * calls is the flag that limits the missing-row warning.
 */
#include "game/ui/ui_working_room.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/component_extension.h"
#include "game/save/save_data.h"
#include "game/ui/e_menu.h"
#include "game/ui/popup_close.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_create_material.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

std::string Fraction(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

} // namespace

// The room is activated and drawn before production is considered; MakeMaterial runs only when a
// UICreateMaterial exists, is idle and reports a blank inventory.
void UIWorkingRoom::Init() {
    if (engine::GameObject* root = _thisObj.Get()) root->SetActive(true);
    RefreshData();
    if (UICreateMaterial* work = UICreateMaterial::instance(); work && !work->IsWorking() && work->IsBlankInventory())
        work->MakeMaterial();
}

// Without a save the controls keep what they last showed. The data tables must already exist, as
// they are dereferenced at once.
void UIWorkingRoom::RefreshData() {
    const SaveData* save = SaveData::instance();
    const GameDataManager& data = *GameDataManager::instance();
    if (!save) return;
    const ConstantsData* resetValue = data.GetConstantsData("BingoReward_GaugeCountResetValue");
    const int resets = resetValue ? static_cast<int>(resetValue->Value) : 0;
    const BingoRewardData* reward = data.GetBingoRewardData(save->BingoResetLevel);
    // A refresh can run many times, so the flag lets the warning out once per component.
    if (!reward && !_reportedMissingReward) {
        _reportedMissingReward = true;
        engine::Log::Warning("work room: no BingoReward row for reset level " + std::to_string(save->BingoResetLevel) +
                             "; the gauge shows empty");
    }
    const int need = reward ? reward->GetNeedCount : 0;

    // The reset and the box exclude each other: with a limit of 3, level 3 enables the reset,
    // while level 2 enables the box once the points equal the goal.
    const bool canReset = save->BingoResetLevel == resets;
    if (engine::Text* text = _textReset.Get()) text->SetText(Fraction(save->BingoResetLevel, resets));
    if (engine::Button* button = _btnReset.Get()) button->SetInteractable(canReset);
    ComponentExtension::SetActive(_resetEffect, canReset);

    const bool canOpenBox = reward && save->BingoPoint == need && save->BingoResetLevel < resets;
    if (engine::Button* button = _btnBox.Get()) button->SetInteractable(canOpenBox);
    ComponentExtension::SetActive(_boxEffect, canOpenBox);

    // A goal of 0, as when the reward row is missing, gives an empty bar instead of a division by
    // zero; 30 points of 40 fill 0.75.
    if (engine::Image* bar = _progressBarBox.Get())
        bar->SetFillAmount(need > 0 ? std::clamp(static_cast<float>(save->BingoPoint) / static_cast<float>(need), 0.0f, 1.0f)
                                    : 0.0f);
    if (engine::Text* text = _textBoxPoint.Get())
        text->SetText(canReset ? data.GetStringData("BingoPoint_GetOver") : Fraction(save->BingoPoint, need));
}

void UIWorkingRoom::InvokePopup() {
    UICommonPopup* popup = UICommonPopup::instance();
    if (!popup) return;
    // The answer comes later, when the room may be gone, so the callback holds a handle and does
    // nothing if it no longer resolves.
    const engine::Handle<UIWorkingRoom> self = this;
    popup->ShowYesOrNoPopup(GameDataManager::instance()->GetStringData("BingoResetTicketPopup_TicketLackGuidText"), "", "",
                            [self] {
                                if (UIWorkingRoom* room = self.Get()) room->OpenShop();
                            },
                            false);
}

void UIWorkingRoom::OpenShop() {
    Close();
    if (UIManager* ui = UIManager::instance()) ui->SelectMenu(static_cast<int>(eMenu::Shop));
}

void UIWorkingRoom::Close() { PopupClose::Run(*this, _thisObj.Get()); }

} // namespace game
