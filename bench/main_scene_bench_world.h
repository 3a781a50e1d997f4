#pragma once
// "Main" for the benchmarks, headless: the stores in a scratch folder, offline settings, a
// seed and a wall clock; the player at a stage with mercenaries hired, warmed up for a minute
// of battle so a bench measures its subject and not the start.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/store/stores.h"
#include "game/frame/app_settings.h"
#include "game/frame/platform_services.h"
#include "game/save/save_data.h"
#include "bench/bench_stores.h"
#include "tests/game/battle/main_battle_world.h"

namespace game::bench {

using game::test::MainBattleWorld;

class MainBattle {
public:
    MainBattle(double step, int stage, int hired, MainBattleWorld::Screen screen = MainBattleWorld::Screen::None) {
        if (!_stores.Opened()) return;
        _main = std::make_unique<MainBattleWorld>(step, screen, [stage, hired] {
            game::SaveData& save = *game::SaveData::instance();
            save.Stage = stage;
            for (int m = 0; m < hired; ++m) save.SaveAddMercenary(static_cast<game::eMercenary>(m));
        });
        if (!_main->Status()) return;
        _main->Driver().RunFor(60);
    }
    ~MainBattle() {
        _main.reset();
    }
    MainBattle(const MainBattle&) = delete;
    MainBattle& operator=(const MainBattle&) = delete;

    // Empty when the battle runs.
    std::string Error() const {
        if (!_stores.Opened()) return _stores.Opened().Message();
        return _main->Status().Message();
    }
    engine::FrameDriver& Driver() { return _main->Driver(); }
    MainBattleWorld& World() { return *_main; }

private:
    BenchStores _stores{BenchStores::Scratch("battle")};
    std::unique_ptr<MainBattleWorld> _main;
};

} // namespace game::bench
