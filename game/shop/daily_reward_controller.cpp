/*
 * Takes a reward button from waiting to paid and back. Start turns the kind into a storage key and
 * a wait, loads the stored end into _next and starts the label loop, which settles and redraws
 * once a second. A tap goes through GetReward to a question, or straight to CompleteAds, which
 * rereads the end, then pays and stores a new end in one save batch. The label, the availability
 * test and the settling share _next, so it must match the save file even after a batch that fails.
 */
#include "game/shop/daily_reward_controller.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/battle/weapon_pool.h"
#include "game/data/game_data_manager.h"
#include "game/frame/enum_util.h"
#include "game/frame/util_string.h"
#include "game/save/save_data.h"
#include "game/save/stored_times.h"
#include "game/shop/countdown_text.h"
#include "game/shop/cooldown.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_common_popup2.h"
#include "game/ui/ui_my_info.h"
#include "game/ui/ui_quest_popup.h"

namespace game {
namespace {

// Cuts the table value to a whole number, so 90.7 gives 90. A missing key gives 0, which means no
// wait where it sets a length and no boxes where it sets a count.
int Constant(std::string_view key) {
    const ConstantsData* data = GameDataManager::instance()->GetConstantsData(key);
    return data ? static_cast<int>(data->Value) : 0;
}

void ShowYesOrNo(std::string_view key, std::function<void()> yes) {
    if (UICommonPopup* popup = UICommonPopup::instance()) popup->ShowYesOrNoPopup(GameDataManager::Localized(key), "", "", std::move(yes), false);
}

void ShowResult(const std::string& text) {
    if (UICommonPopup2* popup = UICommonPopup2::instance()) popup->ShowOKPopup(text, "", nullptr, false);
}

} // namespace

void DailyRewardController::Start() {
    struct Setting {
        std::string_view key;
        int hours, minutes, seconds;
    };
    Setting setting{};
    // DailyQuestPlayTime is taken as hours, the CoolTime rows as seconds. A kind outside the list
    // keeps the key and interval it was wired with and starts the label loop without loading
    // _next.
    switch (_rewardState) {
    case eDailyRewardController::GOLD_X2: setting = {GOLD_X2, 0, 0, Constant("GoldBuffCoolTime")}; break;
    case eDailyRewardController::EXP_X2: setting = {EXP_X2, 0, 0, Constant("ExpBuffCoolTime")}; break;
    case eDailyRewardController::SPEED_UP: setting = {SPEED_UP, 0, 0, Constant("MaterialBoosterBuffCoolTime")}; break;
    case eDailyRewardController::FREE_WEAPON_BOX:
        setting = {FREE_WEAPON_BOX, 0, 0, Constant("FreePetBoxGetCoolTime")};
        break;
    case eDailyRewardController::DAILY_QUEST: setting = {DAILY_QUEST, Constant("DailyQuestPlayTime"), 0, 0}; break;
    case eDailyRewardController::FREE_GEM_BOX: setting = {FREE_GEM_BOX, 24, 0, 0}; break;
    default: StartRoutine(LabelRoutine()); return;
    }
    // The key must be set before GetNextRewardTime runs, because an empty key reads as no stored
    // end. The interval replaces the header's defaults; for the gem box WaitSeconds becomes 24 *
    // 3600 = 86400.
    _rewardString = setting.key;
    rewardIntervalHours = setting.hours;
    rewardIntervalMinutes = setting.minutes;
    rewardIntervalSeconds = setting.seconds;
    _next = GetNextRewardTime();
    StartRoutine(LabelRoutine());
}

// Settles again without storing, so the answer also holds between two label ticks: with a wait of
// 3600 s and an end 5 h ahead it says 3600, not 18000.
double DailyRewardController::TimeUntilReward() const {
    const engine::DateTime now = engine::Clock::UtcNow();
    return Cooldown::Remaining(Cooldown::Settle(_next, now, WaitSeconds()), now);
}

engine::DateTime DailyRewardController::NextRewardTime() const {
    return engine::Clock::UtcNow().AddSeconds(TimeUntilReward());
}

// An empty key gives no end, which reads as available, but CompleteAds still refuses to pay
// without a key.
std::optional<engine::DateTime> DailyRewardController::GetNextRewardTime() const {
    return _rewardString.empty() ? std::nullopt : StoredTimes::Get(_rewardString);
}

// _next moves only after the write succeeded, so a refused write leaves the old end in force.
bool DailyRewardController::StoreNextRewardTime(engine::DateTime utc) {
    if (_rewardString.empty() || !StoredTimes::Set(_rewardString, utc)) return false;
    _next = utc;
    return true;
}

bool DailyRewardController::ResetNextRewardTime() {
    return StoreNextRewardTime(engine::Clock::UtcNow().AddSeconds(WaitSeconds()));
}

void DailyRewardController::Settle() {
    const std::optional<engine::DateTime> settled = Cooldown::Settle(_next, engine::Clock::UtcNow(), WaitSeconds());
    // Writes when the end was really pulled in, not on every tick. If the write is refused, _next
    // keeps the far end and the next tick tries again.
    if (settled != _next && settled) (void)StoreNextRewardTime(*settled);
}

engine::Routine DailyRewardController::LabelRoutine() {
    for (;;) {
        Settle();
        RefreshLabel();
        co_await engine::WaitForSeconds{1.0f};
    }
}

void DailyRewardController::RefreshLabel() {
    // Set before the label check, so canReward stays current on a button without a text.
    canReward = CanRewardNow();
    engine::Text* label = _dailyRewardBtnText.Get();
    if (!label) return;
    if (!canReward) {
        label->SetText(CountdownText::Format(TimeUntilReward()));
        return;
    }
    const SaveData* save = SaveData::instance();
    const auto freeLabel = [](int freeFlag) {
        return GameDataManager::Localized(freeFlag != 0 ? "CommonPopup_Button_FreeUse" : "CommonPopup_Button_ADUse");
    };
    switch (_rewardState) {
    case eDailyRewardController::GOLD_X2: label->SetText(freeLabel(save ? save->AdsFreeGold : 0)); break;
    case eDailyRewardController::EXP_X2: label->SetText(freeLabel(save ? save->AdsFreeExp : 0)); break;
    case eDailyRewardController::SPEED_UP: label->SetText(freeLabel(save ? save->AdsFreeSppedUp : 0)); break;
    case eDailyRewardController::DAILY_QUEST: label->SetText(GameDataManager::Localized("Daily_QuestPopup_Title")); break;
    default: label->SetText(GameDataManager::Localized("CommonPopup_Button_ADUse")); break;
    }
}

void DailyRewardController::GetReward() {
    // The popup may outlive this button, so the callback holds a handle and does nothing once the
    // button is gone.
    const engine::Handle<DailyRewardController> self = this;
    const auto complete = [self] {
        if (DailyRewardController* button = self.Get()) (void)button->CompleteAds();
    };
    if (!CanRewardNow()) {
        if (_rewardState == eDailyRewardController::DAILY_QUEST) {
            if (UIQuestPopup* quests = UIQuestPopup::instance()) quests->ShowPopup();
        } else if (UICommonPopup* popup = UICommonPopup::instance()) {
            popup->ShowOKPopup(GameDataManager::Localized("CommonPopup_BuffCoolTimeGuideText"), "", nullptr, false);
        }
        return;
    }
    switch (_rewardState) {
    case eDailyRewardController::GOLD_X2: ShowYesOrNo("CommonPopup_FreeBuffGuideText_Gold", complete); break;
    case eDailyRewardController::FREE_WEAPON_BOX: ShowYesOrNo("CommonPopup_ADGuideText_FreeDeleteAds", complete); break;
    case eDailyRewardController::DAILY_QUEST: ShowYesOrNo("CommonPopup_DailyQuestStart", complete); break;
    case eDailyRewardController::FREE_GEM_BOX: ShowYesOrNo("CommonPopup_TimeFreeGemDeleteAds", complete); break;
    // No offer text exists for these two: the button starts its buff at once.
    case eDailyRewardController::EXP_X2:
    case eDailyRewardController::SPEED_UP: complete(); break;
    }
}

bool DailyRewardController::CompleteAds() {
    SaveData* save = SaveData::instance();
    if (!save || _rewardString.empty()) return false;
    _next = GetNextRewardTime(); // a restored cloud copy may have moved it since
    if (!CanRewardNow()) return false;
    // Kept because ResetNextRewardTime moves _next inside the batch, before it is known whether
    // the batch was stored. Without putting it back, a failed batch would leave the button
    // counting down a full wait for a reward that was not paid.
    const std::optional<engine::DateTime> before = _next;
    const engine::Status stored = save->Batch("DailyRewardController.CompleteAds", [this] {
        Grant();
        // Hands the batch the result of storing the new end, so a wait that could not be written
        // is reported to it.
        return ResetNextRewardTime();
    });
    if (!stored) {
        _next = before;
        engine::Log::Error("DailyRewardController: the " + _rewardString + " reward is not granted: " + stored.Message());
        return false;
    }
    AfterGrant();
    RefreshLabel();
    return true;
}

// Needs a live SaveData, which CompleteAds has checked. Popups and buff starts belong in
// AfterGrant, which runs once the batch is stored.
void DailyRewardController::Grant() {
    SaveData& save = *SaveData::instance();
    switch (_rewardState) {
    case eDailyRewardController::GOLD_X2:
        save.UseAdsFreeGold();
        if (UIQuestPopup* quests = UIQuestPopup::instance()) quests->QuestProgress(eQuestType::UseDoubleGold);
        break;
    case eDailyRewardController::EXP_X2: save.UseAdsFreeExp(); break;
    case eDailyRewardController::SPEED_UP: save.UseAdsFreeSppedUp(); break;
    case eDailyRewardController::FREE_WEAPON_BOX: save.AddWeaponBox(Constant("FreePetBoxGetCount")); break;
    case eDailyRewardController::DAILY_QUEST:
        // Sets both entries of quests 0 to 9 back to 0. The names are built as text,
        // "Quest0Progress" to "Quest9GetItem", and Value() needs a successful parse, so these
        // names must exist in eTempData.
        for (int i = 0; i < 10; ++i) {
            const std::string number = std::to_string(i);
            save.SetTempData(EnumUtil::Parse<eTempData>("Quest" + number + "Progress").Value(), 0);
            save.SetTempData(EnumUtil::Parse<eTempData>("Quest" + number + "GetItem").Value(), 0);
        }
        break;
    case eDailyRewardController::FREE_GEM_BOX: save.AddGem(kFreeGems); break;
    }
}

void DailyRewardController::AfterGrant() {
    UIMyInfo* info = UIMyInfo::instance();
    switch (_rewardState) {
    case eDailyRewardController::GOLD_X2:
        if (info) info->StartBuffGold();
        break;
    case eDailyRewardController::EXP_X2:
        if (info) info->StartBuffExp();
        break;
    case eDailyRewardController::SPEED_UP:
        if (info) info->StartBuffSpeed();
        break;
    case eDailyRewardController::FREE_WEAPON_BOX: {
        // Read from the same row as in Grant, so the message and the pool get the number that was
        // added.
        const int count = Constant("FreePetBoxGetCount");
        ShowResult(Util_String::Format(GameDataManager::Localized("ADS_RESULT_WEAPON_BOX_GET"), {std::to_string(count)}));
        if (WeaponPool* pool = WeaponPool::Instance()) pool->Play(count);
        break;
    }
    case eDailyRewardController::DAILY_QUEST:
        if (UIQuestPopup* quests = UIQuestPopup::instance()) quests->ShowPopup();
        break;
    case eDailyRewardController::FREE_GEM_BOX: ShowResult(GameDataManager::Localized("CommonPopup_TimeFreeGem_Get")); break;
    }
}

} // namespace game
