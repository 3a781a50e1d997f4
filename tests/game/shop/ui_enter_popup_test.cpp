// The return popup on the injected clock: the three-minute threshold, the cap, single and
// triple takes, an offer kept through a restart and paid once, and clock changes.
#include "game/ui/ui_enter_popup.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/frame/util_string.h"
#include "game/save/stored_times.h"
#include "tests/game/shop/shop_fixture.h"

namespace game::test {
namespace {

constexpr double kSecondsAMinute = 60, kSecondsADay = 86400;

class UIEnterPopupTest : public ShopTest {
public:
    UIEnterPopup* Start() {
        // The component stays active; its window is what shows and hides.
        auto* popup = Add<UIEnterPopup>("EnterPopup", [](UIEnterPopup& p) {
            p._thisObj = engine::GameObject::Create("Window", p.gameObject());
            p._info = engine::GameObject::Create("Info", p._thisObj.Get())->AddComponent<engine::Text>();
        });
        Frames(1);
        return popup;
    }
    // The game closed now and started again `seconds` later.
    UIEnterPopup* Return(double seconds) {
        Restart();
        Away(seconds);
        return Start();
    }
    std::int64_t PerMinute() const {
        return static_cast<int>(Constant("OfflineGoldStandardValue")) +
               static_cast<std::int64_t>(SaveData::instance()->Stage) * static_cast<int>(Constant("OfflineGoldAddKeyValue"));
    }
};

TEST_F(UIEnterPopupTest, OfferByTimeAway) {
    const int cap = static_cast<int>(Constant("OfflineGoldGetMaxTime"));
    const std::pair<double, int> cases[] = {
        {2 * kSecondsAMinute + 59, 0}, {3 * kSecondsAMinute, 3}, {10 * kSecondsAMinute + 30, 10}, {cap * kSecondsAMinute + 1, cap},
        {365 * kSecondsADay, cap},     {-10 * kSecondsAMinute, 0}, {-2 * kSecondsADay, 0},
    };
    for (const auto& [away, minutes] : cases) {
        SCOPED_TRACE(away);
        UIEnterPopup* popup = Start();
        EXPECT_FALSE(Shown(popup->_thisObj.Get())) << "first start";
        popup = Return(away);
        EXPECT_EQ(popup->Offer(), minutes * PerMinute());
        EXPECT_EQ(Shown(popup->_thisObj.Get()), minutes > 0);
        if (minutes > 0) {
            EXPECT_EQ(popup->_info->GetText(),
                      Util_String::Format(Local("Enter_Popup_Info"), {Util_String::ChangeCurrency(minutes * PerMinute())}));
        }
        ASSERT_TRUE(StoredTimes::Clear(UIEnterPopup::ADS_GOLD_X3));
        engine::Clock::SetFixed(kStart);
        Restart();
    }
}

TEST_F(UIEnterPopupTest, EachStagePaysItsExtraPerMinute) {
    Save().NextStage();
    Save().NextStage();
    Start();
    const std::int64_t offer = Return(5 * kSecondsAMinute)->Offer();
    EXPECT_EQ(offer, 5 * (Constant("OfflineGoldStandardValue") + 3 * Constant("OfflineGoldAddKeyValue")));
}

TEST_F(UIEnterPopupTest, TakenOnceOrThriceAndNotAgain) {
    for (int times : {1, 3}) {
        SCOPED_TRACE(times);
        Start();
        UIEnterPopup* popup = Return(10 * kSecondsAMinute);
        const std::int64_t gold = Save().GoldCount(), offer = popup->Offer();
        ASSERT_GT(offer, 0);
        if (times == 1) {
            popup->OnOk();
        } else {
            popup->OnAds();
        }
        RunFor(1);
        EXPECT_EQ(Save().GoldCount(), gold + times * offer);
        EXPECT_FALSE(Shown(popup->_thisObj.Get()));
        if (times == 3) {
            EXPECT_TRUE(Shown(popups.popup->_thisObj.Get()));
            EXPECT_EQ(popups.popup->Info(),
                      Util_String::Format(Local("Enter_Popup_After"), {Util_String::ChangeCurrency(3 * offer)}));
        }
        popup->OnOk(); // a second tap on the closing popup
        EXPECT_EQ(Save().GoldCount(), gold + times * offer);
        EXPECT_FALSE(Shown(Return(0)->_thisObj.Get()));
        EXPECT_EQ(Save().GoldCount(), gold + times * offer);
    }
}

TEST_F(UIEnterPopupTest, QuittingWithTheOfferOpenKeepsItForTheNextStart) {
    Start();
    UIEnterPopup* popup = Return(5 * kSecondsAMinute);
    EXPECT_EQ(popup->Offer(), 5 * PerMinute());
    RunFor(3 * kSecondsAMinute); // the popup stays open while the last-seen routine would have run
    popup = Return(kSecondsAMinute);
    // The whole absence since the game was last seen without an offer: 5 + 3 + 1 minutes.
    EXPECT_EQ(popup->Offer(), 9 * PerMinute());
    const std::int64_t gold = Save().GoldCount();
    popup->OnOk();
    EXPECT_EQ(Save().GoldCount(), gold + 9 * PerMinute());
    EXPECT_FALSE(Shown(Return(2 * kSecondsAMinute)->_thisObj.Get()));
}

TEST_F(UIEnterPopupTest, ClockSetBackThenForwardPaysOnlyTheRealAbsence) {
    Start();
    // Set back 2 days and played there for an hour: nothing offered, the last-seen time kept.
    UIEnterPopup* popup = Return(-2 * kSecondsADay);
    EXPECT_EQ(popup->Offer(), 0);
    RunFor(10 * kSecondsAMinute);
    // Set right again, 30 minutes after the game was really last seen.
    popup = Return(2 * kSecondsADay - 10 * kSecondsAMinute + 30 * kSecondsAMinute);
    EXPECT_EQ(popup->Offer(), 30 * PerMinute());
}

} // namespace
} // namespace game::test
