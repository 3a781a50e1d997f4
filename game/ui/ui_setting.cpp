/*
 * Runs the switches, the cloud dialogs and the coupon entry of the settings panel. Each switch
 * flips its value in AudioManager, stores it and redraws from the manager, so the panel keeps no
 * copy of its own. A cloud load goes from a question through LoadFromCloud to ApplyCloudData. A
 * coupon goes from EndEditCoupon through CheckPoupon to RedeemLater or ShowLater, and both wait in
 * RunAfterEntryPopup until the entry popup is gone.
 */
#include "game/ui/ui_setting.h"

#include "engine/audio/audio_controller.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/store/preferences.h"
#include "engine/store/stores.h"
#include "engine/ui/input_field.h"
#include "engine/ui/sprite_swapper.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/app_settings.h"
#include "game/frame/audio_manager.h"
#include "game/frame/component_extension.h"
#include "game/frame/enum_util.h"
#include "game/save/play_cloud_data_manager.h"
#include "game/save/save_data.h"
#include "game/ui/popup_close.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_common_popup2.h"

namespace game {
namespace {

// A failed write is only logged: the switch has already changed in AudioManager, but the
// preference is not stored.
void Store(std::string_view key, int value) {
    if (engine::Status stored = engine::Stores::Prefs().SetInt(key, value); !stored)
        engine::Log::Error(std::string(key) + " not stored: " + stored.Message());
}

// A result that may land while the common popup is still closing from its question.
void ShowResult(const std::string& text, std::function<void()> action = nullptr) {
    if (UICommonPopup2* popup = UICommonPopup2::instance()) popup->ShowOKPopup(text, "", std::move(action), false);
}

} // namespace

void UISetting::Awake() {
    _instance = this;
    ComponentExtension::SetActive(_thisObj, false);
}

// The coupon list is read again at each opening, so a changed or repaired list file is picked up
// without a restart.
void UISetting::Show() {
    ComponentExtension::SetActive(_thisObj, true);
    Redraw();
    InitCouponList();
}

void UISetting::Close() { PopupClose::Run(*this, _thisObj.Get()); }

// Exactly 1 counts as on; any other value is drawn as off.
void UISetting::Redraw() {
    const AudioManager* am = AudioManager::instance.Get();
    if (!am) return;
    if (engine::SpriteSwapper* music = _musicBackground.Get()) music->SetState(am->musicOn() == 1);
    if (engine::SpriteSwapper* sound = _soundBackground.Get()) sound->SetState(am->soundOn() == 1);
    ComponentExtension::SetActive(_musicOn, am->musicOn() == 1);
    ComponentExtension::SetActive(_musicOff, am->musicOn() != 1);
    ComponentExtension::SetActive(_soundOn, am->soundOn() == 1);
    ComponentExtension::SetActive(_soundOff, am->soundOn() != 1);
    ComponentExtension::SetActive(_notification, am->notification() == 1);
}

// Sets each category whose name contains `categoryPart`, so one switch can cover several: "BGM"
// would match both "BGM" and "BGM_Boss". `on` becomes the volume itself, 0 giving 0.0 and 1 giving
// 1.0.
void UISetting::ApplyVolumes(std::string_view categoryPart, int on) {
    engine::AudioController* ac = engine::AudioController::Instance();
    if (!ac) return;
    for (const engine::AudioCategory& category : ac->Categories())
        if (category.Name().find(categoryPart) != std::string::npos)
            ac->SetCategoryVolume(category.Name(), static_cast<float>(on));
}

// Flips 1 to 0 and any other value to 1. Volume, preference and panel all use the value read back
// from the manager, so it has to be set there first.
void UISetting::SwitchMusic() {
    AudioManager* am = AudioManager::instance.Get();
    if (!am) return;
    am->SetMusicOn(am->musicOn() == 1 ? 0 : 1);
    ApplyVolumes("BGM", am->musicOn());
    Store(AudioManager::kMusicOnKey, am->musicOn());
    Redraw();
}

void UISetting::SwitchSound() {
    AudioManager* am = AudioManager::instance.Get();
    if (!am) return;
    am->SetSoundOn(am->soundOn() == 1 ? 0 : 1);
    ApplyVolumes("SFX", am->soundOn());
    Store(AudioManager::kSoundOnKey, am->soundOn());
    Redraw();
}

void UISetting::SwitchNotification() {
    AudioManager* am = AudioManager::instance.Get();
    if (!am) return;
    am->SetNotification(am->notification() == 1 ? 0 : 1);
    Store(AudioManager::kNotificationKey, am->notification());
    Redraw();
}

void UISetting::OnExit() {
    if (UICommonPopup* popup = UICommonPopup::instance())
        popup->ShowYesOrNoPopup(GameDataManager::Localized("Setting_Exit_GuideText"), "", "", [] { engine::Application::Quit(); }, false);
}

// --- Cloud -------------------------------------------------------------------------------

void UISetting::OnCloudLoad() {
    UICommonPopup* popup = UICommonPopup::instance();
    if (!popup) return;
    // The panel may be gone by the time the question is answered or the data arrives, so both
    // callbacks carry a handle instead of `this`.
    engine::Handle<UISetting> self(this);
    popup->ShowYesOrNoPopup(GameDataManager::Localized("Load_CloudData_YesOrNo"), "", "", [self] {
        PlayCloudDataManager* cloud = PlayCloudDataManager::Instance();
        if (!cloud || !cloud->isAuthenticated()) {
            // Not signed in: the load would be dropped, so say it failed and sign in for next time.
            if (cloud) cloud->Login();
            ShowResult(GameDataManager::Localized("CommonPopup_CloudLoad_Fail"));
            return;
        }
        cloud->LoadFromCloud([self](const std::string& data) {
            if (UISetting* setting = self.Get()) setting->ApplyCloudData(data);
        });
    }, false);
}

// Empty data reports kNoData and leaves the player state alone; a refused load reports failure,
// and so does a scene without SaveData. Only a successful load hands the popup the action that
// reloads "Main".
void UISetting::ApplyCloudData(const std::string& data) {
    if (data.empty()) {
        ShowResult(kNoData);
        return;
    }
    SaveData* save = SaveData::instance();
    const engine::Status loaded = save ? save->LoadCloudData(data) : engine::Status::Fail("no player state");
    if (!loaded) {
        engine::Log::Warning("cloud load refused: " + loaded.Message());
        ShowResult(GameDataManager::Localized("CommonPopup_CloudLoad_Fail"));
        return;
    }
    // The whole game restarts from the loaded state.
    ShowResult(kLoadComplete, [] { engine::SceneManager::LoadScene("Main"); });
}

// The player is shown nothing from here; a lacking manager or player state is only logged.
void UISetting::OnCloadSave() {
    PlayCloudDataManager* cloud = PlayCloudDataManager::Instance();
    const SaveData* save = SaveData::instance();
    if (!cloud || !save) {
        engine::Log::Warning("cloud save: no cloud manager or player state in this scene");
        return;
    }
    cloud->SaveToCloud(save->GetCloudSaveData());
}

// --- Coupons -----------------------------------------------------------------------------

void UISetting::InitCouponList() {
    engine::Result<CouponBook> book = CouponBook::Load(AppSettings::Instance().couponListPath);
    if (!book) {
        engine::Log::Error(book.Message());
        // Dropping the earlier list makes CheckPoupon report a broken list instead of redeeming
        // from an outdated one.
        _dicCoupon.reset();
        return;
    }
    _dicCoupon = std::move(book.Value());
}

// The field is read when the popup's action runs, not when editing ended, so a later change to the
// text counts. Without a field an empty string is checked.
void UISetting::EndEditCoupon() {
    UICommonPopup* popup = UICommonPopup::instance();
    if (!popup) return;
    engine::Handle<UISetting> self(this);
    popup->ShowOKPopup(GameDataManager::Localized("CommonPopup_Coupon_UseGuideText"), "", [self] {
        UISetting* setting = self.Get();
        const engine::InputField* field = setting ? setting->_inputField.Get() : nullptr;
        if (setting) setting->CheckPoupon(field ? field->GetText() : std::string());
    }, true);
}

// Text that Normalize rejects and a code that is not in the list get the same answer. The list is
// tested first, so with a broken one even a valid code reports the list.
void UISetting::CheckPoupon(const std::string& str) {
    if (!_dicCoupon) {
        ShowLater(GameDataManager::Localized("CommonPopup_Coupon_ListBroken"));
        return;
    }
    const std::optional<std::string> code = CouponBook::Normalize(str);
    const std::optional<eTempData> flag = code ? _dicCoupon->Find(*code) : std::nullopt;
    if (!flag) {
        ShowLater(GameDataManager::Localized("CommonPopup_Coupon_InexistentInfo"));
        return;
    }
    RedeemLater(*flag);
}

// The popup is looked up when the step runs, not now; the text moves into the step because the
// parameter ends with this call.
void UISetting::ShowLater(std::string text) {
    AfterEntryPopup([text = std::move(text)] {
        if (UICommonPopup* popup = UICommonPopup::instance()) popup->ShowOKPopup(text, "", nullptr, false);
    });
}

void UISetting::RedeemLater(eTempData flag) {
    // The flag is read again when the step runs, inside the batch, so a second OK scheduled
    // before the first step ran finds the coupon used.
    AfterEntryPopup([flag] {
        SaveData* save = SaveData::instance();
        UICommonPopup* popup = UICommonPopup::instance();
        if (!save || !popup) return;
        // Granted shows the text stored under the flag's own name; Failed shares the message of a
        // broken list.
        switch (CouponBook::Redeem(*save, flag)) {
        case CouponBook::Redemption::Granted: popup->ShowOKPopup(GameDataManager::Localized(EnumUtil::NameOf(flag)), "", nullptr, false); break;
        case CouponBook::Redemption::AlreadyUsed:
            popup->ShowOKPopup(GameDataManager::Localized("CommonPopup_Coupon_UsedInfoGuideText"), "", nullptr, false);
            break;
        case CouponBook::Redemption::Failed:
            popup->ShowOKPopup(GameDataManager::Localized("CommonPopup_Coupon_ListBroken"), "", nullptr, false);
            break;
        }
    });
}

void UISetting::AfterEntryPopup(std::function<void()> step) { StartRoutine(RunAfterEntryPopup(std::move(step))); }

// `step` is taken by value so that the coroutine owns it across both waits; a reference would
// dangle once AfterEntryPopup returns.
engine::Routine UISetting::RunAfterEntryPopup(std::function<void()> step) {
    co_await engine::WaitForSeconds{kCouponResultDelay};
    // Within a frame of the delay the entry popup's own hide may still be due; a result shown
    // before it would be hidden with it.
    const auto entryGone = [] {
        // A missing popup or root object counts as gone, so the wait ends instead of hanging.
        const UICommonPopup* popup = UICommonPopup::instance();
        const engine::GameObject* root = popup ? popup->_thisObj.Get() : nullptr;
        return !root || !root->ActiveSelf();
    };
    co_await engine::WaitUntil(entryGone);
    step();
}

} // namespace game
