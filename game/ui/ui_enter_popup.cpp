/*
 * Works out the offline gold once at start and then takes one of two paths. Without an offer, a
 * routine begins at once to store the last-seen time at intervals; with an offer, the popup opens
 * and that routine waits until Pay has succeeded. Both buttons go through Pay, and `_addGold` is
 * the shared state that says whether an offer is still open.
 */
#include "game/ui/ui_enter_popup.h"

#include <optional>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/util_string.h"
#include "game/save/save_data.h"
#include "game/save/stored_times.h"
#include "game/shop/offline_absence.h"
#include "game/ui/popup_close.h"
#include "game/ui/ui_common_popup.h"

namespace game {
namespace {

// A missing constant reads as 0.
int Constant(const char* key) {
    const ConstantsData* data = GameDataManager::instance()->GetConstantsData(key);
    return data ? static_cast<int>(data->Value) : 0;
}

} // namespace

void UIEnterPopup::Start() {
    if (engine::GameObject* root = _thisObj.Get()) root->SetActive(false);
    const SaveData* save = SaveData::instance();
    const std::optional<engine::DateTime> lastSeen = StoredTimes::Get(ADS_GOLD_X3);
    if (save && lastSeen) {
        const double away = OfflineAbsence::AwayMinutes(*lastSeen, engine::Clock::UtcNow());
        const int minutes = OfflineAbsence::PaidMinutes(away, Constant("OfflineGoldGetMaxTime"));
        _addGold = OfflineAbsence::Gold(minutes, Constant("OfflineGoldStandardValue"), Constant("OfflineGoldAddKeyValue"),
                                        save->Stage);
    }
    // Also covers a missing save or last-seen time, where `_addGold` is still 0.
    if (_addGold <= 0) {
        _addGold = 0;
        _lastSeen = StartRoutine(LastSeenRoutine());
        return;
    }
    const std::string text = GameDataManager::instance()->GetStringData("Enter_Popup_Info");
    if (engine::Text* info = _info.Get()) info->SetText(Util_String::Format(text, {Util_String::ChangeCurrency(_addGold)}));
    if (engine::GameObject* root = _thisObj.Get()) root->SetActive(true);
}

// The result is ignored because the routine tries again after its next wait.
void UIEnterPopup::StoreLastSeen() {
    const engine::DateTime kept = OfflineAbsence::NextLastSeen(StoredTimes::Get(ADS_GOLD_X3), engine::Clock::UtcNow());
    (void)StoredTimes::Set(ADS_GOLD_X3, kept);
}

engine::Routine UIEnterPopup::LastSeenRoutine() {
    for (;;) {
        // Stores before the first wait, so the time is updated as soon as the routine starts.
        StoreLastSeen();
        co_await engine::WaitForSeconds{kLastSeenInterval};
    }
}

bool UIEnterPopup::Pay(std::int64_t gold) {
    SaveData* save = SaveData::instance();
    // After a payment `_addGold` is 0, so a second tap on either button pays nothing.
    if (!save || _addGold <= 0) return false;
    const engine::Status stored = save->Batch("UIEnterPopup.Pay", [&] {
        save->AddGold(gold);
        const engine::DateTime kept =
            OfflineAbsence::NextLastSeen(StoredTimes::Get(ADS_GOLD_X3), engine::Clock::UtcNow());
        // Passes a failed time write on to the batch, so that gold and time count as one result.
        return static_cast<bool>(StoredTimes::Set(ADS_GOLD_X3, kept));
    });
    if (!stored) {
        engine::Log::Error("UIEnterPopup: the offline gold is not paid: " + stored.Message());
        // `_addGold` is kept here and the callers do not close, so the player can try again.
        return false;
    }
    _addGold = 0;
    // The routine has not been started while the offer was open; the check prevents a second one
    // beside it.
    if (!_lastSeen.IsRunning()) _lastSeen = StartRoutine(LastSeenRoutine());
    return true;
}

void UIEnterPopup::OnOk() {
    if (Pay(_addGold)) Close();
}

void UIEnterPopup::CompleteAds() {
    // Computed before Pay, which sets `_addGold` to 0; the message below still needs the amount.
    // An offer of 500 pays and shows 1500.
    const std::int64_t tripled = _addGold * 3;
    if (!Pay(tripled)) return;
    if (UICommonPopup* popup = UICommonPopup::instance()) {
        const std::string text = GameDataManager::instance()->GetStringData("Enter_Popup_After");
        popup->ShowOKPopup(Util_String::Format(text, {Util_String::ChangeCurrency(tripled)}), "", nullptr, false);
    }
    Close();
}

void UIEnterPopup::Close() { PopupClose::Run(*this, _thisObj.Get()); }

// The argument is not used: the popup appears with the text it already has.
void UIEnterPopup::ShowOKPopup(const std::string&) {
    if (engine::GameObject* root = _thisObj.Get()) root->SetActive(true);
}

} // namespace game
