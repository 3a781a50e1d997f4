#pragma once
// A reward button that can be used again only after its waiting time: the three buffs, the free
// weapon box, the daily-quest period and the free gem box. The next availability is a UTC time
// in the save file (StoredTimes), written in the same batch as the grant, and read through the
// Cooldown rule, so changing the device clock neither stretches a wait nor replays a reward.
// The label shows the action while available, else the time left.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/shop/e_daily_reward_controller.h"

namespace engine {
class Text;
}

namespace game {

class DailyRewardController : public engine::Component {
public:
    static constexpr std::string_view GOLD_X2 = "GOLD_X2";
    static constexpr std::string_view EXP_X2 = "EXP_X2";
    static constexpr std::string_view SPEED_UP = "SPEED_UP";
    static constexpr std::string_view FREE_WEAPON_BOX = "FREE_WEAPON_BOX";
    static constexpr std::string_view DAILY_QUEST = "DAILY_QUEST";
    static constexpr std::string_view FREE_GEM_BOX = "FREE_GEM_BOX";
    static constexpr int kFreeGems = 240;

    // The button's handler: the offer while available, else the cool-down message (the quest
    // popup for the quest button).
    void GetReward();
    // Grants the reward and stores the next availability as one batch; nothing while the
    // button waits, so an offer accepted twice pays once. False when nothing was granted.
    bool CompleteAds();

    bool CanRewardNow() const { return TimeUntilReward() <= 0; }
    // Seconds from now (UTC) to the next availability; 0 when available.
    double TimeUntilReward() const;
    // UTC; now when available.
    engine::DateTime NextRewardTime() const;
    // Waiting time after a use, in seconds.
    double WaitSeconds() const { return rewardIntervalHours * 3600.0 + rewardIntervalMinutes * 60.0 + rewardIntervalSeconds; }

    // Stores now + the waiting time (inside the caller's batch when there is one).
    bool ResetNextRewardTime();
    std::optional<engine::DateTime> GetNextRewardTime() const;
    bool StoreNextRewardTime(engine::DateTime utc);
    // The label for the current state (also run by the label routine every second).
    void RefreshLabel();

    // Scene wiring.
    engine::Handle<engine::Text> _dailyRewardBtnText;
    eDailyRewardController _rewardState = eDailyRewardController::GOLD_X2;
    std::string _rewardString;
    int rewardIntervalHours = 6;
    int rewardIntervalMinutes = 0;
    int rewardIntervalSeconds = 0;
    bool canReward = true;

protected:
    void Start() override;

private:
    engine::Routine LabelRoutine();
    // Pulls a stored end that lies farther than the waiting time from now back to it (and
    // keeps that), as after the clock was set back.
    void Settle();
    // The grant of the kind, inside the batch.
    void Grant();
    // What shows once the batch is stored.
    void AfterGrant();

    std::optional<engine::DateTime> _next;
};

} // namespace game
