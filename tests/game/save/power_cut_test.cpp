// Power cuts, simulated under real game operations. The VFS shim records every write and
// sync of the save file and its log while kills, board merges, purchases, a cloud load and an
// import run; then every cut point is rebuilt as the disk would hold it (what was synced,
// with and without a torn sector of the next write) and opened like the next start would:
// the store opens, passes the integrity check, and holds the state after the last operation
// that returned, or after the one under way, never a part of one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <random>
#include <vector>

#include "engine/store/power_cut_vfs.h"
#include "engine/store/sqlite_backup.h"
#include "save_fixture.h"

namespace game::save_test {
namespace {

class PowerCutTest : public SaveFixture {
protected:
    struct Returned {
        std::size_t events; // recorded when the operation returned
        SaveState state;
    };

    // What the next start finds on the disk of cut `k`.
    std::optional<SaveState> OpenDisk(const engine::store_test::PowerCutVfs::Disk& disk, std::string& why) {
        std::filesystem::remove_all(_cut);
        std::filesystem::create_directories(_cut);
        for (const auto& [name, bytes] : disk) {
            std::ofstream out(_cut / name, std::ios::binary);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        SaveState state;
        {
            auto store = engine::SaveStore::Open(_cut / "save.db");
            if (!store) {
                why = store.Message();
                return std::nullopt;
            }
            SaveTagReader reader(*store.Value(), SaveData::filename);
            SaveState::Visit(state, SaveOrder::TotalSaveData, reader);
            if (!reader.Result() || !reader.KeptTags().empty()) {
                why = "tags missing or unreadable: " + reader.Result().Message();
                return std::nullopt;
            }
        } // closing folds the log into the main file
        if (engine::Status intact = engine::SqliteBackup::CheckIntegrity(_cut / "save.db"); !intact) {
            why = intact.Message();
            return std::nullopt;
        }
        return state;
    }

    void TearDown() override {
        SaveFixture::TearDown();
        std::filesystem::remove_all(_cut);
    }
    // Thousands of disks are opened: in memory when the machine has a tmpfs there (its syncs
    // cost nothing), else beside the test's folder.
    static std::filesystem::path CutFolder(const std::filesystem::path& fallback) {
        const std::filesystem::path shm = "/dev/shm";
        return std::filesystem::is_directory(shm) ? shm / ("idlemerge-cut-" + std::to_string(::getpid())) : fallback / "cut";
    }

    engine::store_test::PowerCutVfs vfs; // before the stores open: every connection goes through it
    std::filesystem::path _cut = CutFolder(_folder.Path());
};

TEST_F(PowerCutTest, EveryCutPointLeavesTheStateAfterAReturnedOperationOrTheOneUnderWay) {
    SaveData* save = Start();
    std::mt19937_64 random(1234);
    const std::string cloud = [&] {
        SaveState other;
        other.Stage = 88;
        other.ListTemp[5] = 3;
        return CloudSaveString::Write(other, {"2026-12-23T09:00:00", "", "", "1"});
    }();
    SaveCode::Contents imported;
    {
        SaveState other;
        other.Stage = 123;
        ASSERT_TRUE(SaveData::ReadSaveCode(SaveCode::Write("하늘", CloudSaveString::Write(other, {})), imported));
    }

    vfs.Watch(_folder.Path(), {"save.db", "save.db-wal"});
    std::vector<Returned> returned{{0, Memory(save)}};
    const auto record = [&] { returned.push_back({vfs.EventCount(), Memory(save)}); };
    for (int op = 0; op < 400; ++op) {
        switch (random() % 5) {
        case 0: case 1: // a kill: its gold, then the next stage, each written through
            save->AddGold(100 + static_cast<std::int64_t>(random() % 900));
            record();
            save->NextStage();
            break;
        case 2: { // a board merge: two cells in one batch
            const auto from = static_cast<eTempData>(1 + random() % 12);
            const auto to = static_cast<eTempData>(13 + random() % 12);
            ASSERT_TRUE(save->Batch("Merge", [&] {
                save->SetTempData(to, save->GetTempData(from) + 1);
                save->SetTempData(from, 0);
                return true;
            }));
            break;
        }
        case 3: // a purchase: the price and the thing bought
            ASSERT_TRUE(save->Batch("Buy", [&] {
                save->SaveGold(save->GoldCount() - 10);
                save->SaveAddEnchant(eEnchantLevelData::NormalAttack);
                return true;
            }));
            break;
        case 4: // now and then a whole-state rewrite, as a battle start makes
            ASSERT_TRUE(save->TotalSaveData());
            break;
        }
        record();
        if (op == 80) {
            ASSERT_TRUE(save->LoadCloudData(cloud));
            record();
        }
        if (op == 250) {
            ASSERT_TRUE(save->ImportSaveCode(imported));
            record();
        }
    }
    EXPECT_GE(vfs.EventCount(), 1000u) << "at least a thousand cut points, not " << vfs.EventCount();

    std::size_t cuts = 0;
    for (const bool tear : {false, true}) {
        std::size_t done = 0; // operations returned before the cut
        vfs.ForEachCut(tear, [&](std::size_t cut, const engine::store_test::PowerCutVfs::Disk& disk) {
            while (done + 1 < returned.size() && returned[done + 1].events <= cut) ++done;
            ++cuts;
            std::string why;
            const std::optional<SaveState> found = OpenDisk(disk, why);
            ASSERT_TRUE(found) << "cut " << cut << (tear ? " (torn)" : "") << ": " << why;
            const bool before = *found == returned[done].state;
            const bool underWay = done + 1 < returned.size() && *found == returned[done + 1].state;
            ASSERT_TRUE(before || underWay) << "cut " << cut << (tear ? " (torn)" : "") << " after operation " << done
                                            << ": the store holds neither that state nor the next";
        });
    }
    EXPECT_EQ(cuts, 2 * (vfs.EventCount() + 1));
}

} // namespace
} // namespace game::save_test
