// Power cuts between the steps of the cloud folder's writes: the folders' creation, each
// version's temp file written and synced, renamed into place and the folder synced, and the
// removal of old versions. After a cut at any step, whatever the disk kept of what was not yet
// synced, the folder holds every version a call had reported stored, each whole, and a
// version under way whole or not at all; never a torn or a missing one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/file_steps.h"
#include "engine/core/paths.h"
#include "engine/services/cloud_folder.h"
#include "tests/engine/store/store_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The disk as the steps leave it: what each folder names and each file holds now, and what of
// that a sync has made durable.
class DiskModel {
public:
    // What a cut keeps of the unsynced: nothing; the names (renames, new entries) but not the
    // data; the names and part of the data.
    enum class Cut { LoseUnsynced, KeepNames, KeepNamesTearData };

    explicit DiskModel(fs::path root) : _root(std::move(root)) { _folders[""]; }

    void Apply(const FileSteps::Step& step) {
        fs::path at = step.path.lexically_relative(_root);
        if (at.empty() || *at.begin() == "..") return; // outside the disk under test
        if (at == ".") at.clear();
        Folder& parent = _folders[at.parent_path().string()];
        const std::string name = at.filename().string();
        switch (step.kind) {
        case FileSteps::Kind::Write: {
            auto entry = parent.now.find(name);
            if (entry == parent.now.end()) {
                entry = parent.now.emplace(name, Entry{false, _files.size()}).first;
                _files.emplace_back();
            }
            _files[entry->second.file].now = step.data;
            break;
        }
        case FileSteps::Kind::SyncFile: {
            File& file = _files[parent.now.at(name).file];
            file.synced = file.now;
            break;
        }
        case FileSteps::Kind::Rename: {
            const fs::path to = step.to.lexically_relative(_root);
            const Entry moved = parent.now.at(name);
            parent.now.erase(name);
            _folders[to.parent_path().string()].now[to.filename().string()] = moved;
            break;
        }
        case FileSteps::Kind::Remove: parent.now.erase(name); break;
        case FileSteps::Kind::MakeFolder:
            _folders[at.string()];
            parent.now[name] = Entry{true, 0};
            break;
        case FileSteps::Kind::SyncFolder: {
            Folder& folder = _folders[at.string()];
            folder.synced = folder.now;
            break;
        }
        }
    }

    // Writes what the disk would hold after a cut now into `into`.
    void Rebuild(Cut cut, const fs::path& into) const { Rebuild(cut, "", into); }

private:
    struct Entry {
        bool folder;
        std::size_t file;
    };
    using Entries = std::map<std::string, Entry>;
    struct Folder {
        Entries now, synced;
    };
    struct File {
        std::string now, synced;
    };

    void Rebuild(Cut cut, const std::string& folder, const fs::path& into) const {
        fs::create_directories(into);
        const Folder& kept = _folders.at(folder);
        for (const auto& [name, entry] : cut == Cut::LoseUnsynced ? kept.synced : kept.now) {
            const std::string path = (fs::path(folder) / name).string();
            if (entry.folder) {
                Rebuild(cut, path, into / name);
                continue;
            }
            const File& file = _files[entry.file];
            std::string content = file.synced;
            if (cut == Cut::KeepNamesTearData && file.now != file.synced) {
                const std::size_t from = file.now.starts_with(file.synced) ? file.synced.size() : 0;
                content = file.now.substr(0, from + (file.now.size() - from) / 2);
            }
            std::ofstream(into / name, std::ios::binary) << content;
        }
    }

    fs::path _root;
    std::map<std::string, Folder> _folders;
    std::vector<File> _files;
};

class CloudFolderPowerCutTest : public ::testing::Test {
protected:
    void TearDown() override { FileSteps::Listen(nullptr); }

    store_test::ScratchFolder scratch;
};

TEST_F(CloudFolderPowerCutTest, EveryCutLeavesTheStoredVersionsWholeAndTheOneUnderWayWholeOrAbsent) {
    constexpr std::string_view kName = "game_save_data";
    const fs::path disk = scratch.Path() / "disk";
    fs::create_directories(disk);
    DiskModel model(disk);
    std::vector<FileSteps::Step> steps;
    FileSteps::Listen([&](const FileSteps::Step& step) { steps.push_back(step); });

    // Each call with the steps it took (after `from`, up to and with `to`).
    struct Call {
        std::size_t from, to;
        std::vector<std::uint64_t> added, removed;
    };
    std::vector<Call> calls;
    std::map<std::uint64_t, std::string> written;
    // The data folder made as the executable makes it, then the cloud folder in it with the
    // first version.
    const fs::path dataDirBefore = Paths::DataDir();
    Paths::SetDataDir(disk / "data");
    ASSERT_TRUE(Paths::EnsureDataDir());
    Paths::SetDataDir(dataDirBefore);
    const std::size_t dataDirMade = steps.size();
    CloudFolder cloud(disk / "data" / "cloud");
    const auto add = [&](char fill) {
        SavedGameVersion version;
        version.totalTimePlayed = std::chrono::milliseconds(1000 * fill);
        version.description = std::string("version ") + fill;
        const std::string data(3000, fill);
        version.data.assign(data.begin(), data.end());
        const std::size_t from = steps.size();
        Result<std::uint64_t> id = cloud.AddVersion(kName, version);
        ASSERT_TRUE(id) << id.Message();
        written[id.Value()] = data;
        calls.push_back({from, steps.size(), {id.Value()}, {}});
    };
    add('a');
    add('b');
    add('c');
    const std::size_t beforeRemoval = steps.size();
    ASSERT_TRUE(cloud.RemoveVersions(kName, {1, 2}));
    calls.push_back({beforeRemoval, steps.size(), {}, {1, 2}});
    add('d');
    FileSteps::Listen(nullptr);
    ASSERT_EQ(written.size(), 4u);

    using Cut = DiskModel::Cut;
    std::size_t checked = 0;
    for (std::size_t cutAt = 0; cutAt <= steps.size(); ++cutAt) {
        if (cutAt > 0) model.Apply(steps[cutAt - 1]);
        // What must be there (reported stored, not reported removed) and what may be (under way).
        std::set<std::uint64_t> must, may;
        for (const Call& call : calls) {
            const bool done = call.to <= cutAt;
            const bool underWay = call.from < cutAt && !done;
            if (!done && !underWay) continue;
            for (std::uint64_t id : call.added) (done ? must : may).insert(id);
            for (std::uint64_t id : call.removed) {
                must.erase(id);
                if (underWay) may.insert(id);
            }
        }
        for (Cut cut : {Cut::LoseUnsynced, Cut::KeepNames, Cut::KeepNamesTearData}) {
            SCOPED_TRACE("cut after step " + std::to_string(cutAt) + " of " + std::to_string(steps.size()) +
                         ", kept " + std::to_string(static_cast<int>(cut)));
            const fs::path after = scratch.Path() / ("cut" + std::to_string(checked++));
            model.Rebuild(cut, after);
            if (cutAt >= dataDirMade) {
                EXPECT_TRUE(fs::is_directory(after / "data")) << "the data folder is lost";
            }
            const CloudFolder left(after / "data" / "cloud");
            Result<std::vector<std::uint64_t>> listed = left.ListVersions(kName);
            ASSERT_TRUE(listed) << listed.Message();
            const std::set<std::uint64_t> there(listed->begin(), listed->end());
            for (std::uint64_t id : must) EXPECT_TRUE(there.contains(id)) << "version " << id << " is missing";
            for (std::uint64_t id : there) {
                EXPECT_TRUE(must.contains(id) || may.contains(id)) << "version " << id << " should be gone";
                Result<SavedGameVersion> read = left.ReadVersion(kName, id);
                ASSERT_TRUE(read) << "version " << id << " is torn: " << read.Message();
                EXPECT_EQ(std::string(read->data.begin(), read->data.end()), written[id]);
            }
            fs::remove_all(after);
        }
    }
    // Every kind of step was told, so every one of them was cut after.
    std::set<FileSteps::Kind> kinds;
    for (const FileSteps::Step& step : steps) kinds.insert(step.kind);
    EXPECT_EQ(kinds.size(), 6u);
}

} // namespace
} // namespace engine
