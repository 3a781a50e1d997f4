// The sprite workers fill the provider's cache from several threads: each path drawn once (a
// path drawn from inside another's generator included), the same pixels as drawn on one thread,
// the background queue drained or taken over by the thread that asks first.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/sprite_provider.h"
#include "engine/render/sprite_workers.h"

using namespace engine;

namespace {

constexpr int kCount = 24;
constexpr int kSide = 192; // big enough that drawings on several threads overlap

Rgba8 Shade(int n, int x, int y) {
    return {static_cast<std::uint8_t>(n * 7 + x), static_cast<std::uint8_t>(n * 13 + y), static_cast<std::uint8_t>(x * y), 255};
}

struct SpriteWorkersTest : ::testing::Test {
    std::mutex mutex;
    std::map<std::string, int> calls;
    unsigned threadsBefore = SpriteWorkers::Threads();

    SpriteWorkersTest() {
        // "Base/N": pixels from N; "Derived/N": Base/N asked for inside, then inverted
        // (as a hair frame is the resting frame moved).
        SpriteProvider::RegisterPrefix("Base/", [this](std::string_view path) {
            Count(path);
            const int n = std::stoi(std::string(path.substr(5)));
            SpriteArt art{PixelImage(kSide, kSide), 100, {0.5f, 0.5f}, {}};
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x) art.image.Set(x, y, Shade(n, x, y));
            return std::optional<SpriteArt>(std::move(art));
        });
        SpriteProvider::RegisterPrefix("Derived/", [this](std::string_view path) -> std::optional<SpriteArt> {
            Count(path);
            const SpritePtr base = SpriteProvider::Find("Base/" + std::string(path.substr(8)));
            if (!base) return std::nullopt;
            SpriteArt art{base->Image(), 100, {0.5f, 0.5f}, {}};
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x) {
                    const Rgba8 p = art.image.At(x, y);
                    art.image.Set(x, y, {static_cast<std::uint8_t>(255 - p.r), p.g, p.b, p.a});
                }
            return art;
        });
    }
    ~SpriteWorkersTest() override {
        SpriteProvider::ClearRegistry();
        SpriteWorkers::SetThreads(threadsBefore);
    }

    void Count(std::string_view path) {
        const std::lock_guard lock(mutex);
        ++calls[std::string(path)];
    }

    // Derived paths first, so workers ask for bases that other workers have in hand.
    static std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (int n = 0; n < kCount; ++n) paths.push_back("Derived/" + std::to_string(n));
        for (int n = 0; n < kCount; ++n) paths.push_back("Base/" + std::to_string(n));
        return paths;
    }

    void ExpectEveryPathDrawnOnceAsOnOneThread() {
        ASSERT_EQ(SpriteProvider::CachedCount(), 2u * kCount);
        for (const std::string& path : Paths()) {
            SCOPED_TRACE(path);
            EXPECT_EQ(calls[path], 1) << "drawn more than once";
            const SpritePtr sprite = SpriteProvider::Find(path);
            ASSERT_NE(sprite, nullptr);
            const bool derived = path.starts_with("Derived/");
            const int n = std::stoi(path.substr(derived ? 8 : 5));
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x) {
                    Rgba8 expected = Shade(n, x, y);
                    if (derived) expected.r = static_cast<std::uint8_t>(255 - expected.r);
                    ASSERT_EQ(sprite->Image().At(x, y), expected) << "pixel " << x << ", " << y;
                }
        }
    }
};

TEST_F(SpriteWorkersTest, DrawNowDrawsEachPathOnceWithTheSamePixelsOnAnyNumberOfThreads) {
    for (const unsigned threads : {0u, 1u, 3u}) {
        SCOPED_TRACE(threads);
        SpriteWorkers::SetThreads(threads);
        SpriteProvider::ClearCache();
        calls.clear();
        SpriteWorkers::DrawNow(Paths());
        ExpectEveryPathDrawnOnceAsOnOneThread();
    }
}

TEST_F(SpriteWorkersTest, TheBackgroundQueueIsDrawnByTheWorkers) {
    SpriteWorkers::SetThreads(2);
    SpriteWorkers::DrawInBackground(Paths());
    SpriteWorkers::Wait();
    EXPECT_EQ(SpriteWorkers::Pending(), 0u);
    ExpectEveryPathDrawnOnceAsOnOneThread();
    EXPECT_FALSE(SpriteWorkers::Claim("Base/3")) << "already drawn: nothing to take";
}

TEST_F(SpriteWorkersTest, WithoutWorkersTheBackgroundWaitsAndTheFirstToAskDrawsAPathItself) {
    SpriteWorkers::SetThreads(0);
    SpriteWorkers::DrawInBackground(Paths());
    SpriteWorkers::Wait(); // no worker: returns at once
    EXPECT_EQ(SpriteWorkers::Pending(), 2u * kCount);
    EXPECT_EQ(SpriteProvider::CachedCount(), 0u);

    ASSERT_NE(SpriteProvider::Find("Derived/5"), nullptr);
    EXPECT_EQ(SpriteWorkers::Pending(), 2u * kCount - 2) << "the path and the base it asked for are off the queue";
    EXPECT_TRUE(SpriteWorkers::Claim("Base/6"));
    EXPECT_FALSE(SpriteWorkers::Claim("Base/6")) << "taken once";

    SpriteWorkers::DrawNow(Paths());
    EXPECT_EQ(SpriteWorkers::Pending(), 0u) << "a path drawn is off every queue";
    ExpectEveryPathDrawnOnceAsOnOneThread();
}

// "Held/N" is drawn only once released: it keeps a worker busy while a test looks on.
struct HeldSprites {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false, released = false;

    HeldSprites() {
        SpriteProvider::RegisterPrefix("Held/", [this](std::string_view) {
            std::unique_lock lock(mutex);
            entered = true;
            changed.notify_all();
            changed.wait(lock, [this] { return released; });
            return std::optional<SpriteArt>(SpriteArt{PixelImage(2, 2), 100, {0.5f, 0.5f}, {}});
        });
    }
    void WaitUntilEntered() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return entered; });
    }
    void Release() {
        {
            const std::lock_guard lock(mutex);
            released = true;
        }
        changed.notify_all();
    }
};

TEST_F(SpriteWorkersTest, APathInAWorkersHandsCountsAsClaimed) {
    // A frame asking for a path a worker has just taken was still early, not late.
    HeldSprites held;
    SpriteWorkers::SetThreads(1);
    SpriteWorkers::DrawInBackground({"Held/1"});
    held.WaitUntilEntered();
    EXPECT_TRUE(SpriteWorkers::Claim("Held/1"));
    EXPECT_FALSE(SpriteWorkers::Claim("Held/2")) << "never queued";
    held.Release();
    SpriteWorkers::Wait();
    EXPECT_NE(SpriteProvider::Find("Held/1"), nullptr);
}

TEST_F(SpriteWorkersTest, AFrameAskingForABackgroundPathSendsEveryWorkerToThePathsAfterIt) {
    // One worker of two may draw the background; it is held. A frame takes "Next/5": the paths
    // after it are drawn next, by the other worker, while the first is still held.
    HeldSprites held;
    std::vector<std::string> order;
    SpriteProvider::RegisterPrefix("Next/", [&](std::string_view path) {
        const std::lock_guard lock(held.mutex);
        order.emplace_back(path);
        held.changed.notify_all();
        return std::optional<SpriteArt>(SpriteArt{PixelImage(2, 2), 100, {0.5f, 0.5f}, {}});
    });
    SpriteWorkers::SetThreads(2);
    std::vector<std::string> queued{"Held/1"};
    for (int n = 0; n < 8; ++n) queued.push_back("Next/" + std::to_string(n));
    SpriteWorkers::DrawInBackground(queued);
    held.WaitUntilEntered();
    ASSERT_TRUE(SpriteWorkers::Claim("Next/5"));
    {
        // A bound on the wait only, so a fault shows as a failure rather than a hang.
        std::unique_lock lock(held.mutex);
        EXPECT_TRUE(held.changed.wait_for(lock, std::chrono::seconds(20), [&] { return order.size() >= 2; }))
            << "no worker drew while the other was held";
    }
    held.Release();
    SpriteWorkers::Wait();
    const std::vector<std::string> expected{"Next/6", "Next/7", "Next/0", "Next/1", "Next/2", "Next/3", "Next/4"};
    EXPECT_EQ(order, expected) << "Next/5 was the frame's to draw";
}

TEST_F(SpriteWorkersTest, ClearingTheCacheDropsTheQueue) {
    SpriteWorkers::SetThreads(0);
    SpriteWorkers::DrawInBackground(Paths());
    SpriteProvider::ClearCache();
    EXPECT_EQ(SpriteWorkers::Pending(), 0u);
    SpriteWorkers::SetThreads(2);
    SpriteWorkers::DrawInBackground(Paths());
    SpriteProvider::ClearCache(); // waits for the drawings in hand, which land before the clear
    EXPECT_EQ(SpriteWorkers::Pending(), 0u);
    EXPECT_EQ(SpriteProvider::CachedCount(), 0u);
}

} // namespace
