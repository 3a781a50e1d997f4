// Two hours of the idle battle in the real "Main" scene from a new player, headless with a
// seed and a fixed step: the stage advances, every kill's gold reaches the saved total and
// nothing else does, no object is left behind and no pool runs dry. The player holds the
// weapon that the start gold buys and merges on the board (level 7): weapon 1 alone does not
// beat the first boss.
//
// The step is 1/60 s; under AddressSanitizer it is 1/20 s, which keeps that run well inside the
// test time limit (the battle's waits are in game time, so the same two hours are played).
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/archer.h"
#include "game/battle/gem_icon_pool.h"
#include "game/battle/gold_icon_pool.h"
#include "game/ui/ui_mercenary_get_popup.h"
#include "tests/game/battle/main_battle_fixture.h"

namespace game::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr double kStep = 1.0 / 20;
#else
constexpr double kStep = 1.0 / 60;
#endif
constexpr int kMinutes = 120;

// Scene objects and their components: what the world counts.
std::size_t SubtreeObjects(engine::GameObject& root) {
    std::size_t count = 0;
    root.VisitSubtree([&](engine::GameObject& object) { count += 1 + object.Components().size(); });
    return count;
}

std::size_t ActiveChildren(const engine::GameObject* pool) {
    std::size_t active = 0;
    for (std::size_t i = 0; i < pool->ChildCount(); ++i) active += pool->Child(i)->ActiveSelf() ? 1 : 0;
    return active;
}

class MainBattleLongRunTest : public MainBattleTest {
protected:
    // Every pool of pre-placed objects the battle activates, by name.
    std::vector<std::pair<std::string, const engine::GameObject*>> Pools() {
        GameManager& gm = Gm();
        std::vector<std::pair<std::string, const engine::GameObject*>> pools = {
            {"projectiles", gm._projectilePool.Get()},
            {"damage numbers", gm._transEffectPool.Get()},
            {"critical numbers", gm._transEffectPoolCritical.Get()},
            {"mercenary numbers", gm._petEffectPool.Get()},
            {"gladiator hits", gm._gladiatorEffectPool.Get()},
            {"assassin hits", gm._assassinEffectPool.Get()},
            {"gold icons", GoldIconPool::Instance()->gameObject()},
            {"gem icons", GemIconPool::Instance()->gameObject()},
        };
        for (Archer* archer : World().FindObjectsOfType<Archer>(true))
            pools.emplace_back("arrows of " + archer->gameObject()->Name(), archer->_arrowPool.Get());
        return pools;
    }
    // The mercenary popup keeps the figure of the last mercenary it announced (it replaces it
    // with the next one): the only object the battle keeps from a while ago.
    static std::size_t AnnouncedFigureObjects() {
        engine::GameObject* spot = UIMercenaryGetPopup::instance()->_createPos.Get();
        std::size_t count = 0;
        for (std::size_t i = 0; i < spot->ChildCount(); ++i) count += SubtreeObjects(*spot->Child(i));
        return count;
    }
    // Sums the gold of every kill the battle controller logs from now on.
    void TallyKillGold() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            constexpr std::string_view kKill = "kill reward: stage ";
            constexpr std::string_view kGold = ", gold ";
            if (level != engine::LogLevel::Debug || !text.starts_with(kKill)) return;
            const std::size_t at = text.find(kGold);
            if (at == std::string_view::npos) return;
            std::int64_t gold = 0;
            const auto [end, error] = std::from_chars(text.data() + at + kGold.size(), text.data() + text.size(), gold);
            EXPECT_EQ(error, std::errc{}) << text;
            _killGold += gold;
            ++_kills;
        });
    }

    std::int64_t _killGold = 0;
    int _kills = 0;
};

TEST_F(MainBattleLongRunTest, TwoHoursFromANewPlayerAdvanceAndPayEveryKillWithoutLeaksOrDryPools) {
    TallyKillGold();
    LoadMain(kStep);
    Save().myWeapon = 7; // each hit reads the saved weapon
    const std::int64_t startGold = Save().GoldCount();
    ASSERT_EQ(Save().Stage, 1);
    RunFor(60 - kStep);
    const std::size_t firstMinute = World().ObjectCount();
    int highestStage = Save().Stage;

    for (int minute = 2; minute <= kMinutes; ++minute) {
        RunFor(60);
        highestStage = std::max(highestStage, Save().Stage);
        ASSERT_EQ(World().ObjectCount(), firstMinute + AnnouncedFigureObjects()) << "minute " << minute;
        for (const auto& [name, pool] : Pools()) {
            ASSERT_GT(pool->ChildCount(), 0u) << name;
            ASSERT_LT(ActiveChildren(pool), pool->ChildCount()) << name << " ran dry by minute " << minute;
        }
    }

    EXPECT_GT(highestStage, 10) << "past the first boss";
    EXPECT_GT(Save().Stage, 1);
    EXPECT_GE(_kills, highestStage - 1) << "a kill for every stage cleared";
    EXPECT_EQ(Save().GoldCount(), startGold + _killGold);
    EXPECT_GT(Save().DicMercenaryData[eMercenary::Gladiator01], 0) << "the run hired the stage's mercenaries";

    // With the battle stopped, everything it showed goes back to its pool.
    Gm().PlayIdleAni();
    for (const auto& mercenary : Gm()._listMarcenary) mercenary->SetActive(false);
    RunFor(3);
    for (const auto& [name, pool] : Pools()) EXPECT_EQ(ActiveChildren(pool), 0u) << name;
}

} // namespace
} // namespace game::test
