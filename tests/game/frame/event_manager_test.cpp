/*
 * Checks the event bus, which queues what is published and delivers it in a pass run from the
 * frame update. Subscription changes wait for the pass too, and delivered events are cleared and
 * returned to the pool of their type. The bus is a single instance shared by the whole process, so
 * the Bus fixture forces it empty around each test. It also pairs Init, which hooks the pass to
 * FrameDelegate's OnUpdate, with Release.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/frame_driver.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/frame/event_manager.h"
#include "game/frame/event_update_currency.h"
#include "game/frame/frame_delegate.h"

using namespace game;

namespace {

// A copy of the values taken during delivery. The event itself is cleared and reused afterwards,
// so a stored pointer would show zeros or a later event. The third value, box, is read from
// WeaponTicket.
struct Seen {
    std::int64_t gem, gold, box;
    bool operator==(const Seen&) const = default;
};

class Listener {
public:
    std::vector<Seen> seen;
    bool throwNext = false;
    bool OnCurrency(Event_UpdateCurrency& e) {
        seen.push_back({e.Gem, e.Gold, e.WeaponTicket});
        if (throwNext) {
            // Reset before the throw, so that only one delivery fails.
            throwNext = false;
            throw std::runtime_error("listener broke");
        }
        return true;
    }
    // Makes a new handler on each call. Handlers bound to the same object and method compare
    // equal, so one made later can unsubscribe one made earlier.
    EventHandler Handler() { return EventHandler::Bind(this, &Listener::OnCurrency); }
};

// A second event type without data, used to show that delivery goes by exact type.
class OtherEvent final : public KVR::PooledEvent<OtherEvent> {
public:
    void Clear() override {}
};

struct Bus : ::testing::Test {
    engine::World world;
    engine::FrameDriver driver{world, 1.0 / 60};
    EventManager& bus = EventManager::Instance();

    void SetUp() override {
        // Subscriptions go first, including DontClear ones. Otherwise the pass below would hand
        // leftover events to listeners that were locals of an earlier test.
        bus.Clear(true);
        bus.RunFramePass(); // events an earlier test left queued go to nobody
        bus.Init();
        engine::Log::SetQuiet(true);
    }
    void TearDown() override {
        // Needs the pass that Init hooked up, so it has to come before Release.
        driver.StepFrames(1); // drain queues left by the test
        bus.Release();
        bus.Clear(true);
        engine::Log::SetQuiet(false);
    }
    void Publish(std::int64_t gem, std::int64_t gold, std::int64_t box) {
        bus.Publish(Event_UpdateCurrency::Create(gem, gold, box));
    }
};

TEST_F(Bus, SubscribeAndPublishInOneFrameDeliverInThatPassInOrder) {
    Listener l;
    bus.Subscribe<Event_UpdateCurrency>(l.Handler());
    Publish(1, 2, 3);
    Publish(4, 5, 6);
    EXPECT_TRUE(l.seen.empty()) << "never synchronous";
    driver.StepFrames(1);
    EXPECT_EQ(l.seen, (std::vector<Seen>{{1, 2, 3}, {4, 5, 6}}));
}

TEST_F(Bus, UnsubscribeQueuedWithAPublishWinsAndAFreshlyBoundHandlerMatches) {
    Listener l;
    bus.Subscribe<Event_UpdateCurrency>(l.Handler());
    driver.StepFrames(1);
    bus.Unsubscribe<Event_UpdateCurrency>(l.Handler());
    Publish(1, 1, 1);
    driver.StepFrames(1);
    EXPECT_TRUE(l.seen.empty());
    EXPECT_EQ(bus.SubscriptionCount(), 0u);
}

TEST_F(Bus, ANewSubscriberAtTheAddressOfOneThatJustLeftKeepsItsSubscription) {
    // A view destroyed and rebuilt in one frame can get the same address; its handler then
    // equals the old one.
    Listener l;
    bus.Subscribe<Event_UpdateCurrency>(l.Handler());
    driver.StepFrames(1);
    // The two changes have to be applied in call order. If additions were applied before removals,
    // this one would also take the new subscription, whose handler is equal.
    bus.Unsubscribe<Event_UpdateCurrency>(l.Handler()); // the old view leaves
    bus.Subscribe<Event_UpdateCurrency>(l.Handler());   // the new one arrives
    Publish(2, 2, 2);
    driver.StepFrames(1);
    EXPECT_EQ(l.seen, (std::vector<Seen>{{2, 2, 2}}));
    EXPECT_EQ(bus.SubscriptionCount(), 1u);

    // The count is 1 before this line, and the single Unsubscribe below removes the earlier
    // subscription together with this one, which leaves 0.
    bus.Subscribe<Event_UpdateCurrency>(l.Handler());
    bus.Unsubscribe<Event_UpdateCurrency>(l.Handler()); // leaves after arriving: both go
    driver.StepFrames(1);
    EXPECT_EQ(bus.SubscriptionCount(), 0u);
}

TEST_F(Bus, OnceSubscriberGetsExactlyOneEventEvenWithTwoInAPass) {
    Listener once, always;
    bus.Subscribe<Event_UpdateCurrency>(once.Handler(), SubscribeOption::Once);
    bus.Subscribe<Event_UpdateCurrency>(always.Handler());
    // Both events wait for the same pass, so the Once subscription has to end at its first
    // delivery and not when the pass is over.
    Publish(1, 0, 0);
    Publish(2, 0, 0);
    driver.StepFrames(1);
    Publish(3, 0, 0);
    driver.StepFrames(1);
    EXPECT_EQ(once.seen, (std::vector<Seen>{{1, 0, 0}}));
    EXPECT_EQ(always.seen.size(), 3u);
}

TEST_F(Bus, AThrowingHandlerIsLoggedAndOthersStillRun) {
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    Listener bad, good;
    bad.throwNext = true;
    bus.Subscribe<Event_UpdateCurrency>(bad.Handler());
    bus.Subscribe<Event_UpdateCurrency>(good.Handler());
    Publish(7, 7, 7);
    driver.StepFrames(1);
    // Removed before the assertions because the sink refers to the local errors, and a failing
    // ASSERT would leave the test at once.
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(good.seen.size(), 1u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("listener broke"), std::string::npos);
}

TEST_F(Bus, DeliveredEventsAreResetAndReusedFromThePool) {
    Listener l;
    bus.Subscribe<Event_UpdateCurrency>(l.Handler());
    Event_UpdateCurrency* first = Event_UpdateCurrency::Create(9, 9, 9);
    bus.Publish(first);
    driver.StepFrames(1);
    // The pointer can still be read because the event went back to its pool and was not deleted.
    EXPECT_EQ(first->Gem, 0);
    EXPECT_EQ(first->Gold, 0);
    EXPECT_EQ(first->WeaponTicket, 0);
    Event_UpdateCurrency* again = Event_UpdateCurrency::Create(1, 1, 1);
    EXPECT_EQ(again, first);
    // Returned by hand: this event is never published, so no pass would give it back.
    again->Dispose();
}

TEST_F(Bus, ExactTypeOnlyAndUnsubscribedTopicsJustReturnToThePool) {
    Listener l;
    bus.Subscribe<Event_UpdateCurrency>(l.Handler());
    const std::size_t freeBefore = OtherEvent::pool().FreeCount();
    bus.Publish(OtherEvent::Get());
    driver.StepFrames(1);
    EXPECT_TRUE(l.seen.empty());
    // With an empty pool, Get makes a new event and its return leaves 1 free. With n free, Get
    // takes one and the return brings the count back to n.
    EXPECT_EQ(OtherEvent::pool().FreeCount(), freeBefore + (freeBefore == 0 ? 1 : 0));
}

TEST_F(Bus, ClearKeepsDontClearUnlessForced) {
    Listener kept, dropped;
    bus.Subscribe<Event_UpdateCurrency>(kept.Handler(), SubscribeOption::DontClear);
    bus.Subscribe<Event_UpdateCurrency>(dropped.Handler());
    // Lets a pass apply both subscriptions, so that Clear meets them in force and not still
    // queued.
    driver.StepFrames(1);
    bus.Clear(false);
    Publish(1, 1, 1);
    driver.StepFrames(1);
    EXPECT_EQ(kept.seen.size(), 1u);
    EXPECT_TRUE(dropped.seen.empty());
    bus.Clear(true);
    EXPECT_EQ(bus.SubscriptionCount(), 0u);
}

// Publishing from inside a handler is delivered in the next pass, not lost and not recursive.
class Republisher {
public:
    int calls = 0;
    bool OnCurrency(Event_UpdateCurrency& e) {
        ++calls;
        if (e.Gem < 3) EventManager::Instance().Publish(Event_UpdateCurrency::Create(e.Gem + 1, 0, 0));
        return true;
    }
};

TEST_F(Bus, PublishFromAHandlerArrivesInTheNextPass) {
    Republisher r;
    bus.Subscribe<Event_UpdateCurrency>(EventHandler::Bind(&r, &Republisher::OnCurrency));
    // Gem 0 publishes 1, 1 publishes 2, 2 publishes 3, and 3 publishes nothing. That makes four
    // calls, one per frame, after which further frames add none.
    Publish(0, 0, 0);
    driver.StepFrames(1);
    EXPECT_EQ(r.calls, 1);
    driver.StepFrames(3);
    EXPECT_EQ(r.calls, 4);
    driver.StepFrames(2);
    EXPECT_EQ(r.calls, 4);
}

TEST_F(Bus, ThePumpSurvivesSceneLoadsAndEachInitAddsAPass) {
    engine::SceneManager::Register("Empty", [] {});
    Listener l;
    bus.Subscribe<Event_UpdateCurrency>(l.Handler());
    // No frame is stepped between Subscribe and this load, so the subscription has to survive the
    // scene change as well as the pump.
    ASSERT_TRUE(engine::SceneManager::LoadScene("Empty"));
    EXPECT_TRUE(FrameDelegate::IsValid());
    Publish(5, 5, 5);
    driver.StepFrames(1);
    EXPECT_EQ(l.seen.size(), 1u);

    // A repeated Init is not ignored: it hooks the pass up a second time. The first pass of a
    // frame empties the queues, so an event is still delivered once.
    bus.Init();
    EXPECT_EQ(FrameDelegate::Instance()->OnUpdate.Count(), 2u);
    Publish(6, 6, 6);
    driver.StepFrames(1);
    EXPECT_EQ(l.seen.size(), 2u) << "the second pass of a frame finds the queues empty";
    // Balances the extra Init above; TearDown releases the one from SetUp.
    bus.Release();
}

} // namespace
