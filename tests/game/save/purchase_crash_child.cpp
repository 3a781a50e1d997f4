// Buys in the player state's save folder until it is killed. After each purchase has
// returned, it writes the number of purchases stored to stdout: a reported purchase must
// survive the kill.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/world.h"
#include "engine/store/stores.h"
#include "purchase_workload.h"
#include "tests/engine/store/crash_child_report.h"

using engine::testing::Report;

int main(int argc, char** argv) {
    namespace workload = game::purchase_workload;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SAVE_FOLDER\n", argv[0]);
        return 2;
    }
    engine::Log::SetQuiet(true);
    engine::Paths::SetAssetDir(IDLEMERGE_ASSET_DIR);
    if (!engine::Stores::Open(argv[1])) return 1;
    if (!game::GameDataManager::Create()) return 1;
    engine::World world;
    engine::GameObject::Create("SaveData")->AddComponent<game::SaveData>();
    game::SaveData& save = *game::SaveData::instance();
    if (!workload::Funded(save) && !workload::Fund(save)) return 1;
    std::int64_t count = workload::Purchases(save);
    while (workload::BuyNext(count)) {
        count = workload::Purchases(save);
        if (!Report(count)) return 0;
    }
    return 0;
}
