#pragma once
// The settings panel: music, sound-effect and notification switches (stored), quitting with a
// confirmation, the cloud save and load, and coupon redemption.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/ui/coupon_book.h"

namespace engine {
class InputField;
class SpriteSwapper;
} // namespace engine

namespace game {

class UISetting : public engine::Component {
public:
    // The coupon result follows the entry popup once its close is over.
    static constexpr float kCouponResultDelay = 0.51f;
    // Plain texts of the cloud load, shown as they stand.
    static constexpr const char* kNoData = "No data";
    static constexpr const char* kLoadComplete = "Load complete";

    static UISetting* instance() { return _instance.Get(); }

    void Show();
    void Close();
    void SwitchMusic();
    void SwitchSound();
    void SwitchNotification();
    // Asks, then quits.
    void OnExit();
    void OnCloudLoad();
    void OnCloadSave();
    // The coupon field is done: asks whether to use the code typed.
    void EndEditCoupon();
    // Redeems `str` (trimmed; letter case counts); the result shows kCouponResultDelay later.
    void CheckPoupon(const std::string& str);
    // Reads the coupon list again (a broken one is logged, and redeems nothing).
    void InitCouponList();

    // Scene wiring.
    engine::Handle<engine::GameObject> _thisObj;
    engine::Handle<engine::SpriteSwapper> _musicBackground;
    engine::Handle<engine::SpriteSwapper> _soundBackground;
    engine::Handle<engine::GameObject> _musicOn;
    engine::Handle<engine::GameObject> _musicOff;
    engine::Handle<engine::GameObject> _soundOn;
    engine::Handle<engine::GameObject> _soundOff;
    engine::Handle<engine::GameObject> _notification;
    engine::Handle<engine::InputField> _inputField;

protected:
    void Awake() override;

private:
    void Redraw();
    void ApplyVolumes(std::string_view categoryPart, int on);
    void ShowLater(std::string text);
    // Runs `step` kCouponResultDelay from now, once the entry popup has hidden.
    void AfterEntryPopup(std::function<void()> step);
    engine::Routine RunAfterEntryPopup(std::function<void()> step);
    void RedeemLater(eTempData flag);
    void ApplyCloudData(const std::string& data);

    static inline engine::Handle<UISetting> _instance;
    std::optional<CouponBook> _dicCoupon;
};

} // namespace game
