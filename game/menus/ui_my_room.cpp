/*
 * Keeps the dressing room's portrait and its affordable-costume mark up to date. Awake publishes
 * the instance and registers a callback with the save data, which leads back to CanBuyNoti;
 * OnDestroy undoes both. Init rebuilds the view from the saved selection and is also run when the
 * inventory popup is left.
 */
#include "game/menus/ui_my_room.h"

#include "engine/core/game_object.h"
#include "game/data/game_data_manager.h"
#include "game/save/save_data.h"
#include "game/ui/ui_dialog.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

template <typename Records, typename IsOwned>
bool AnyAffordable(const Records& records, std::int64_t gems, IsOwned isOwned) {
    // Stops at the first match; an empty list gives false. With 50 gems, an unowned entry at 80 is
    // passed over and one at 50 gives true.
    for (const auto& entry : records)
        if (!isOwned(entry.key) && entry.record.GetNeed_Gem <= gems) return true;
    return false;
}

} // namespace

void UIMyRoom::Awake() {
    _instance = this;
    // The callback captures nothing and looks the room up when it runs, so it does nothing once
    // the instance is gone.
    SaveData::SetDressingRoomRefresh([] {
        if (UIMyRoom* room = UIMyRoom::instance()) room->CanBuyNoti();
    });
}

void UIMyRoom::OnDestroy() {
    // If a later room has taken over the instance, its registration must survive the end of this
    // one.
    if (_instance.Get() != this) return;
    _instance.Reset();
    SaveData::SetDressingRoomRefresh(nullptr);
}

void UIMyRoom::Init() {
    if (const SaveData* save = SaveData::instance()) {
        SetHair(save->CurrentSelectHair);
        SetBody(save->CurrentSelectCloth);
    }
    SetEmotion(Emotion::SHY);
    if (engine::GameObject* popup = _objInvenPopup.Get()) popup->SetActive(false);
    if (engine::GameObject* info = _objInvenInfoPopup.Get()) info->SetActive(false);
    CanBuyNoti();
}

void UIMyRoom::SetHair(int index) {
    if (UIDialog* portrait = _portrait.Get()) portrait->SetHair(index);
}

void UIMyRoom::SetBody(int index) {
    if (UIDialog* portrait = _portrait.Get()) portrait->SetBody(index);
}

void UIMyRoom::SetEmotion(Emotion emotion) {
    if (UIDialog* portrait = _portrait.Get()) portrait->SetEmotion(emotion);
}

void UIMyRoom::Tutorial() {
    if (UIManager* ui = UIManager::instance()) ui->TutorialMyRoom();
}

void UIMyRoom::CanBuyNoti() {
    engine::GameObject* mark = _notiMark.Get();
    if (!mark) return;
    // Hidden first, so missing save data or tables leave no old mark standing.
    mark->SetActive(false);
    const SaveData* save = SaveData::instance();
    const GameDataManager* data = GameDataManager::instance();
    if (!save || !data) return;
    const std::int64_t gems = save->GemCount();
    const bool affordable =
        AnyAffordable(data->GetListHair(), gems, [save](int index) { return save->IsUnlockHair(index); }) ||
        AnyAffordable(data->GetListCloth(), gems, [save](int index) { return save->IsUnlockCloth(index); });
    mark->SetActive(affordable);
}

} // namespace game
