/*
 * Counts gameplay events towards quests and pays their rewards. QuestProgress raises the matching
 * counters while the period has time left, and Claim turns a full counter into a reward; both
 * write to SaveData in a batch and then redraw through TotalRefresh. The period's end is kept
 * apart from them in StoredTimes. Claim and CanClaim are static and work without a popup in the
 * scene.
 */
#include "game/ui/ui_quest_popup.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/stores.h"
#include "game/data/game_data_manager.h"
#include "game/frame/enum_util.h"
#include "game/save/save_data.h"
#include "game/save/stored_times.h"
#include "game/shop/cooldown.h"
#include "game/shop/daily_reward_controller.h"
#include "game/shop/shop_grant.h"
#include "game/ui/popup_close.h"
#include "game/ui/ui_quest_item.h"

namespace game {
namespace {

// Builds the eTempData name, such as "Quest3Progress"; UIQuestItem reads the same names, so the
// two must change together.
eTempData Counter(int questIdx, const char* suffix) {
    return EnumUtil::Parse<eTempData>("Quest" + std::to_string(questIdx) + suffix).Value();
}

double PeriodSeconds() {
    const ConstantsData* hours = GameDataManager::instance()->GetConstantsData("DailyQuestPlayTime");
    // The constant is in hours and is cut to whole ones: 1.5 becomes 1, or 3600 seconds. Without
    // the constant the length is 0.
    return hours ? static_cast<int>(hours->Value) * 3600.0 : 0.0;
}

} // namespace

std::optional<engine::DateTime> UIQuestPopup::GetNextRewardTime() const {
    return StoredTimes::Get(DailyRewardController::DAILY_QUEST);
}

double UIQuestPopup::TimeUntilReward() const {
    // One clock reading serves both Settle and Remaining, so the end and the time left refer to
    // the same moment.
    const engine::DateTime now = engine::Clock::UtcNow();
    const std::optional<engine::DateTime> stored = GetNextRewardTime();
    const std::optional<engine::DateTime> end = Cooldown::Settle(stored, now, PeriodSeconds());
    // A pulled-in end is kept (outside a batch), so the period ends one length after a rollback.
    if (end != stored && end && !engine::Stores::Save().InBatch()) (void)StoredTimes::Set(DailyRewardController::DAILY_QUEST, *end);
    return Cooldown::Remaining(end, now);
}

engine::DateTime UIQuestPopup::NextRewardTime() const { return engine::Clock::UtcNow().AddSeconds(TimeUntilReward()); }

void UIQuestPopup::QuestProgress(int questType) {
    SaveData* save = SaveData::instance();
    if (!save || !CanQuestProgress()) return;
    const GameDataManager& data = *GameDataManager::instance();
    bool raised = false;
    const engine::Status stored = save->Batch("UIQuestPopup.QuestProgress", [&] {
        for (int n = 0; n < kQuestCount; ++n) {
            const QuestData* quest = data.GetQuestData(n);
            if (!quest || static_cast<int>(quest->QuestType) != questType) continue;
            const eTempData progress = Counter(n, "Progress");
            // A counter stops at its goal: with a goal of 10, 9 rises to 10 and later events skip
            // it. If no counter moves, `raised` stays false and the redraw is saved.
            if (save->GetTempData(progress) >= quest->CheckCount) continue;
            save->AddTempData(progress);
            raised = true;
        }
        return true;
    });
    if (stored && raised) TotalRefresh();
}

bool UIQuestPopup::CanClaim(int questIdx) {
    const SaveData* save = SaveData::instance();
    const QuestData* quest = GameDataManager::instance()->GetQuestData(questIdx);
    // Only the claim flag and the counter decide; the quest period is not consulted, so a full
    // counter can still be claimed after time runs out.
    return save && quest && save->GetTempData(Counter(questIdx, "GetItem")) == 0 &&
           save->GetTempData(Counter(questIdx, "Progress")) >= quest->CheckCount;
}

bool UIQuestPopup::Claim(int questIdx) {
    // This check must stay first: it also establishes that the save and the quest exist, and both
    // are dereferenced below.
    if (!CanClaim(questIdx)) return false;
    SaveData& save = *SaveData::instance();
    const GameDataManager& data = *GameDataManager::instance();
    const QuestData& quest = *data.GetQuestData(questIdx);
    const engine::Status stored = save.Batch("UIQuestPopup.Claim", [&] {
        // The reward shares a batch with the claim flag, so that it is not stored without the flag
        // that bars a second claim.
        ShopGrant::Grant(save, quest.RewardType, quest.RewardCount);
        save.SetTempData(Counter(questIdx, "GetItem"), 1);
        // Every other claim counts towards clearing the daily quests, past its goal too.
        if (quest.QuestType != eQuestType::DailyQuestClear)
            for (int n = 0; n < kQuestCount; ++n)
                if (const QuestData* clear = data.GetQuestData(n); clear && clear->QuestType == eQuestType::DailyQuestClear)
                    save.AddTempData(Counter(n, "Progress"));
        return true;
    });
    if (!stored) engine::Log::Error("UIQuestPopup: quest " + std::to_string(questIdx) + " is not claimed: " + stored.Message());
    // The redraw also follows a failed store, so the rows show what the save then holds.
    if (UIQuestPopup* popup = instance()) popup->TotalRefresh();
    return static_cast<bool>(stored);
}

void UIQuestPopup::ShowPopup() {
    if (engine::GameObject* root = _thisObj.Get()) root->SetActive(true);
    TotalRefresh();
}

void UIQuestPopup::TotalRefresh() {
    bool claimable = false;
    // RefreshData stands left of the || on purpose: the other way round, rows after the first
    // claimable one would not be drawn.
    for (const engine::Handle<UIQuestItem>& item : _arrQuest)
        if (UIQuestItem* quest = item.Get()) claimable = quest->RefreshData() || claimable;
    if (engine::GameObject* mark = _notiMark.Get()) mark->SetActive(claimable);
}

void UIQuestPopup::Close() { PopupClose::Run(*this, _thisObj.Get()); }

} // namespace game
