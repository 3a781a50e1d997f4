#pragma once
// The daily quests: ten counters raised by gameplay events while a quest period runs, each
// claimable once at its goal; claims count towards the quests for clearing the daily quests.
// An event of one kind raises every quest of that kind. The period ends at the time the quest
// reward button stored ("DAILY_QUEST", read through the cool-down rule, so a clock set back
// cannot stretch it); counters and claims live in the player state.
#include <optional>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/data/e_quest_type.h"

namespace game {

class UIQuestItem;

class UIQuestPopup : public engine::Component {
public:
    static constexpr int kQuestCount = 10;

    static UIQuestPopup* instance() { return _instance.Get(); }

    // One event of kind `questType` (an eQuestType value).
    void QuestProgress(int questType);
    void QuestProgress(eQuestType type) { QuestProgress(static_cast<int>(type)); }
    // True while a quest period runs.
    bool CanQuestProgress() const { return TimeUntilReward() > 0; }
    // Seconds left of the quest period (0 when none runs) and its end (UTC; now when none).
    double TimeUntilReward() const;
    engine::DateTime NextRewardTime() const;
    std::optional<engine::DateTime> GetNextRewardTime() const;

    // Claims quest `questIdx` when it has reached its goal and is not claimed: the reward, the
    // claim flag and the clearing count in one batch. False when nothing was granted.
    static bool Claim(int questIdx);
    // Whether quest `questIdx` can be claimed now.
    static bool CanClaim(int questIdx);

    void ShowPopup();
    void TotalRefresh();
    void Close();

    // Scene wiring.
    engine::Handle<engine::GameObject> _thisObj;
    std::vector<engine::Handle<UIQuestItem>> _arrQuest;
    engine::Handle<engine::GameObject> _notiMark;

protected:
    void Awake() override { _instance = this; }
    void Start() override { TotalRefresh(); }

private:
    static inline engine::Handle<UIQuestPopup> _instance;
};

} // namespace game
