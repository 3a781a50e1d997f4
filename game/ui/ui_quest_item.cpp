/*
 * Draws one quest from its table row and its two saved values, and passes the claim button on to
 * UIQuestPopup. That popup's TotalRefresh calls RefreshData on its rows and lights its mark from
 * the results; Claim ends in the same refresh, so OnSuccess has nothing to redraw.
 */
#include "game/ui/ui_quest_item.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/enum_util.h"
#include "game/frame/util_string.h"
#include "game/save/save_data.h"
#include "game/ui/ui_quest_popup.h"

namespace game {

bool UIQuestItem::RefreshData() {
    const GameDataManager& data = *GameDataManager::instance();
    const QuestData* quest = data.GetQuestData(_questIdx);
    const SaveData* save = SaveData::instance();
    if (!quest || !save) return false;
    const std::string number = std::to_string(_questIdx);
    // The saved values are found by enum name: quest 3 uses "Quest3Progress" and "Quest3GetItem",
    // so eTempData needs both names for each wired index.
    const int progress = save->GetTempData(EnumUtil::Parse<eTempData>("Quest" + number + "Progress").Value());
    const bool claimed = save->GetTempData(EnumUtil::Parse<eTempData>("Quest" + number + "GetItem").Value()) == 1;
    const std::string goal = std::to_string(quest->CheckCount);

    if (engine::Text* title = _title.Get()) title->SetText(data.GetStringData(quest->NameStringId));
    if (engine::Text* desc = _desc.Get()) {
        const std::string text = data.GetStringData(quest->DescStringId);
        // Quest 0 shows its description as written; the others get the goal filled in.
        desc->SetText(_questIdx == 0 ? text : Util_String::Format(text, {goal}));
    }
    if (engine::Text* count = _count.Get()) count->SetText(Util_String::Format("{0} / {1}", {std::to_string(progress), goal}));
    // Progress can exceed the goal, so 12 of 10 is clamped to a full bar, while 3 of 10 fills 0.3.
    // A goal of 0 shows full instead of dividing by zero.
    if (engine::Image* bar = _progress.Get())
        bar->SetFillAmount(quest->CheckCount > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(quest->CheckCount), 0.0f, 1.0f) : 1.0f);
    if (engine::Text* reward = _rewardCount.Get()) reward->SetText(std::to_string(quest->RewardCount));
    if (engine::GameObject* cover = _btnDisabled.Get()) cover->SetActive(claimed || progress < quest->CheckCount);
    if (engine::GameObject* stamp = _objSuccess.Get()) stamp->SetActive(claimed);
    return !claimed && progress >= quest->CheckCount;
}

void UIQuestItem::OnSuccess() { (void)UIQuestPopup::Claim(_questIdx); }

} // namespace game
