/*
 * Checks that the currency bar shows what the event bus tells it. The bar subscribes when it
 * starts and redraws only in the bus's pass, so a test publishes, steps a frame and then reads the
 * three texts. Subscribing and unsubscribing also wait for a pass, which is why bars that are
 * destroyed and rebuilt get tests of their own. The last test replaces the hand-made events with a
 * real player state on a scratch store.
 */
#include "game/ui/ui_goods.h"
#include "game/ui/ui_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/store/store_test_support.h"
#include "engine/store/stores.h"
#include "engine/ui/text.h"
#include "game/frame/event_manager.h"
#include "game/frame/event_update_currency.h"
#include "game/save/save_data.h"
#include "game/scenes/currency_bar_builder.h"
#include "popups_fixture.h"

namespace game {
namespace {

class UIGoodsTest : public test::PopupsTest {
protected:
    void SetUp() override {
        test::PopupsTest::SetUp();
        goods = Built([&] { return CurrencyBarBuilder::BuildCurrencyBar(canvas); });
        driver.StepFrames(2); // subscribes when it starts, the bus applies it in the next pass
    }
    static void Publish(std::int64_t gem, std::int64_t gold, std::int64_t box) {
        EventManager::Instance().Publish(Event_UpdateCurrency::Create(gem, gold, box));
    }
    // Hides the fixture's Shown function inside this class; here the name means the three texts of
    // the bar.
    struct Shown {
        std::string gem, gold, box;
        bool operator==(const Shown&) const = default;
    };
    Shown Counters() const {
        return {goods->_gem->GetText(), goods->_gold->GetText(), goods->_weaponBox->GetText()};
    }

    engine::Handle<UIGoods> goods;
};

TEST_F(UIGoodsTest, RedrawsFromAPublishedEventOnTheNextFrameInTheShortFormat) {
    Publish(9999, 10000, 10000000);
    EXPECT_EQ(Counters(), (Shown{"0", "0", "0"})) << "delivery waits for the bus's pass";
    driver.StepFrames(1);
    // Numbers stay whole up to 9999; from 10000 on they are shortened, so 10000 becomes 10K and
    // 10000000 becomes 10M.
    EXPECT_EQ(Counters(), (Shown{"9999", "10K", "10M"}));

    Publish(9999999, 1234567890, 0);
    // Both events arrive in the same pass, so the values of the first can't be read afterwards.
    // 10001 shows as 10K: the remainder is dropped.
    Publish(-5, 10001, 3);
    driver.StepFrames(1);
    EXPECT_EQ(Counters(), (Shown{"-5", "10K", "3"})) << "the last event of the frame wins";
}

TEST_F(UIGoodsTest, KeepsItsSubscriptionThroughANonForcedClear) {
    // Only a forced clear, as the fixture does around each test, takes away this subscription.
    EventManager::Instance().Clear(false);
    Publish(1, 2, 3);
    driver.StepFrames(1);
    EXPECT_EQ(Counters(), (Shown{"1", "2", "3"}));
}

TEST_F(UIGoodsTest, ABarBuiltRightAfterAnotherWentKeepsFollowing) {
    // The old bar's unsubscription waits for the next pass; the new bar is likely to sit where
    // the old one was freed, and must not lose its subscription to it.
    for (std::int64_t round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        engine::Object::Destroy(goods->gameObject());
        driver.StepFrames(1);
        goods = Built([&] { return CurrencyBarBuilder::BuildCurrencyBar(canvas); });
        driver.StepFrames(2);
        // The values change with each round (round 2 gives 2, 20 and 200), so a text left from an
        // earlier round can't pass.
        Publish(round, round * 10, round * 100);
        driver.StepFrames(1);
        EXPECT_EQ(Counters(), (Shown{std::to_string(round), std::to_string(round * 10), std::to_string(round * 100)}));
    }
}

TEST_F(UIGoodsTest, RegistersItselfWithTheInterfaceControllerOnce) {
    auto* manager = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    // This bar was built before the manager existed. It is removed so that the two built next are
    // the ones that compete for the name.
    engine::Object::Destroy(goods->gameObject());
    driver.StepFrames(1);
    UIGoods* first = Built([&] { return CurrencyBarBuilder::BuildCurrencyBar(canvas); });
    UIGoods* second = Built([&] { return CurrencyBarBuilder::BuildCurrencyBar(canvas); });
    driver.StepFrames(1);
    EXPECT_EQ(manager->GetUiGroup("UIGoods"), first) << "the first registration stays";
    EXPECT_NE(manager->GetUiGroup("UIGoods"), second);
    EXPECT_EQ(manager->GetUiGroup("UIShop"), nullptr);
}

TEST_F(UIGoodsTest, UnsubscribesWhenDestroyed) {
    const std::size_t withBar = EventManager::Instance().SubscriptionCount();
    engine::Object::Destroy(goods->gameObject());
    // Published after the destroy call but before the frame that carries it out, so the event must
    // not be delivered to a bar that is gone.
    Publish(1, 2, 3); // queued in the frame the bar goes
    driver.StepFrames(2);
    EXPECT_FALSE(goods);
    EXPECT_EQ(EventManager::Instance().SubscriptionCount(), withBar - 1);
}

// The whole path a kill takes to the screen: the player state changes, publishes, and the bar
// redraws in the next frame.
class UIGoodsWithPlayerStateTest : public test::PopupsTest {
protected:
    void SetUp() override {
        // The store has to be open before a test creates SaveData, which loads from it and writes
        // to it.
        ASSERT_TRUE(engine::Stores::Open(folder.Path()));
        test::PopupsTest::SetUp();
    }
    void TearDown() override {
        test::PopupsTest::TearDown();
        engine::Stores::Close();
    }
    engine::store_test::ScratchFolder folder;
};

TEST_F(UIGoodsWithPlayerStateTest, StartsFromThePlayerStateAndFollowsItsChanges) {
    UIGoods* goods = Built([&] {
        // The player state is created ahead of the bar in the same batch, so the bar finds it when
        // it starts and has its numbers after a single frame.
        engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
        return CurrencyBarBuilder::BuildCurrencyBar(canvas);
    });
    driver.StepFrames(1);
    ASSERT_TRUE(SaveData::instance());
    EXPECT_EQ(goods->_gem->GetText(), "900") << "a new player";
    EXPECT_EQ(goods->_gold->GetText(), "10K");
    EXPECT_EQ(goods->_weaponBox->GetText(), "0");

    // 900 + 9099 = 9999 is the last count shown whole; the single gem added further down makes it
    // 10000 and switches the text to 10K.
    SaveData::instance()->AddGem(9099);
    SaveData::instance()->AddWeaponBox(2);
    driver.StepFrames(1);
    EXPECT_EQ(goods->_gem->GetText(), "9999");
    EXPECT_EQ(goods->_weaponBox->GetText(), "2");
    SaveData::instance()->AddGem(1);
    driver.StepFrames(1);
    EXPECT_EQ(goods->_gem->GetText(), "10K");
}

} // namespace
} // namespace game
