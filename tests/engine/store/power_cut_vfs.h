#pragma once
// A SQLite VFS shim of our own, registered over the default one while it lives: it passes
// every call through and records each write, truncation, sync and deletion of the files it is
// told to watch. From the record, ForEachCut rebuilds what a disk would hold after a power cut
// at each event k: every file as of its last sync before k, and, when asked, the first sector of
// the first write after that sync torn into it (a sector half on the platter).
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine::store_test {

class PowerCutVfs {
public:
    static constexpr std::size_t kSector = 512;

    struct Event {
        enum class Kind { Write, Truncate, Sync, Delete } kind;
        std::string file; // the watched name (file name only)
        std::int64_t offset = 0; // write offset, or truncated size
        std::string data;
    };

    PowerCutVfs() {
        _real = sqlite3_vfs_find(nullptr);
        _vfs = *_real;
        _vfs.zName = "powercut";
        _vfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + _real->szOsFile;
        _vfs.pAppData = this;
        _vfs.xOpen = &Open;
        _vfs.xDelete = &Delete;
        sqlite3_vfs_register(&_vfs, 1);
    }
    ~PowerCutVfs() {
        sqlite3_vfs_unregister(&_vfs);
        sqlite3_vfs_register(_real, 1);
    }
    PowerCutVfs(const PowerCutVfs&) = delete;
    PowerCutVfs& operator=(const PowerCutVfs&) = delete;

    // Starts recording the files of this folder with these names; their bytes now are
    // taken as durable (the store syncs them when it opens).
    void Watch(const std::filesystem::path& folder, std::vector<std::string> names) {
        _folder = folder;
        _events.clear();
        _base.clear();
        for (const std::string& name : names) {
            _watched[name] = true;
            std::ifstream in(folder / name, std::ios::binary);
            if (in) _base[name] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    // Called after each recorded event, inside the store's call that made it (a crash test's
    // child stops there, so its kill falls at a known point of the write path).
    void OnEvent(std::function<void(const Event&)> observer) { _observer = std::move(observer); }
    std::size_t EventCount() const { return _events.size(); }
    const std::vector<Event>& Events() const { return _events; }

    using Disk = std::map<std::string, std::string>; // file name -> bytes; no entry: no file

    // Calls visit(k, disk) for every cut point k = 0 .. EventCount(): the files as a power cut
    // before event k leaves them; with `tear`, the first sector of the first write after the
    // cut reaches the disk as well.
    template <typename Visit>
    void ForEachCut(bool tear, Visit&& visit) const {
        std::vector<std::size_t> nextWrite(_events.size() + 1, _events.size());
        for (std::size_t i = _events.size(); i-- > 0;)
            nextWrite[i] = _events[i].kind == Event::Kind::Write ? i : nextWrite[i + 1];
        Disk live = _base;
        Disk durable = _base;
        for (std::size_t cut = 0;; ++cut) {
            if (tear && nextWrite[cut] < _events.size()) {
                Event torn = _events[nextWrite[cut]];
                torn.data.resize(std::min(torn.data.size(), kSector));
                Disk withTear = durable;
                WriteInto(withTear[torn.file], torn);
                visit(cut, withTear);
            } else {
                visit(cut, durable);
            }
            if (cut == _events.size()) return;
            Apply(_events[cut], live, durable);
        }
    }

private:
    struct ShimFile {
        sqlite3_file base;
        PowerCutVfs* owner;
        const std::string* path; // as opened; kept by the owner until the file closes
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static void WriteInto(std::string& bytes, const Event& e) {
        const std::size_t end = static_cast<std::size_t>(e.offset) + e.data.size();
        if (bytes.size() < end) bytes.resize(end, '\0');
        std::memcpy(bytes.data() + e.offset, e.data.data(), e.data.size());
    }
    static void Apply(const Event& e, Disk& live, Disk& durable) {
        switch (e.kind) {
        case Event::Kind::Write: WriteInto(live[e.file], e); break;
        case Event::Kind::Truncate: live[e.file].resize(static_cast<std::size_t>(e.offset)); break;
        case Event::Kind::Sync: durable[e.file] = live[e.file]; break;
        case Event::Kind::Delete: // an unlink is taken as durable at once
            live.erase(e.file);
            durable.erase(e.file);
            break;
        }
    }

    // Files opened before Watch count too, so the watched name is looked up at each event.
    void Record(const std::string* path, Event e) {
        if (path == nullptr) return;
        const std::filesystem::path p(*path);
        if (p.parent_path() != _folder || !_watched.contains(p.filename().string())) return;
        e.file = p.filename().string();
        _events.push_back(std::move(e));
        if (_observer) _observer(_events.back());
    }

    static PowerCutVfs& Owner(sqlite3_vfs* vfs) { return *static_cast<PowerCutVfs*>(vfs->pAppData); }
    static ShimFile& Shim(sqlite3_file* file) { return *reinterpret_cast<ShimFile*>(file); }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        PowerCutVfs& owner = Owner(vfs);
        ShimFile& shim = Shim(file);
        shim.owner = &owner;
        shim.path = name ? &*owner._paths.emplace(name).first : nullptr;
        shim.base.pMethods = nullptr;
        const int rc = owner._real->xOpen(owner._real, name, shim.Real(), flags, outFlags);
        if (shim.Real()->pMethods) shim.base.pMethods = &kMethods;
        return rc;
    }
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
        PowerCutVfs& owner = Owner(vfs);
        if (name) {
            const std::string path = name;
            owner.Record(&path, {Event::Kind::Delete, {}, 0, {}});
        }
        return owner._real->xDelete(owner._real, name, syncDir);
    }

    static int Close(sqlite3_file* f) { return Shim(f).Real()->pMethods->xClose(Shim(f).Real()); }
    static int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
        return Shim(f).Real()->pMethods->xRead(Shim(f).Real(), out, amount, offset);
    }
    static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        ShimFile& shim = Shim(f);
        const int rc = shim.Real()->pMethods->xWrite(shim.Real(), data, amount, offset);
        if (rc == SQLITE_OK)
            shim.owner->Record(shim.path, {Event::Kind::Write, {}, offset,
                                           std::string(static_cast<const char*>(data), static_cast<std::size_t>(amount))});
        return rc;
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        ShimFile& shim = Shim(f);
        const int rc = shim.Real()->pMethods->xTruncate(shim.Real(), size);
        if (rc == SQLITE_OK) shim.owner->Record(shim.path, {Event::Kind::Truncate, {}, size, {}});
        return rc;
    }
    static int Sync(sqlite3_file* f, int flags) {
        ShimFile& shim = Shim(f);
        const int rc = shim.Real()->pMethods->xSync(shim.Real(), flags);
        if (rc == SQLITE_OK) shim.owner->Record(shim.path, {Event::Kind::Sync, {}, 0, {}});
        return rc;
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Shim(f).Real()->pMethods->xFileSize(Shim(f).Real(), size); }
    static int Lock(sqlite3_file* f, int level) { return Shim(f).Real()->pMethods->xLock(Shim(f).Real(), level); }
    static int Unlock(sqlite3_file* f, int level) { return Shim(f).Real()->pMethods->xUnlock(Shim(f).Real(), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return Shim(f).Real()->pMethods->xCheckReservedLock(Shim(f).Real(), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return Shim(f).Real()->pMethods->xFileControl(Shim(f).Real(), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return Shim(f).Real()->pMethods->xSectorSize(Shim(f).Real()); }
    static int DeviceCharacteristics(sqlite3_file* f) {
        return Shim(f).Real()->pMethods->xDeviceCharacteristics(Shim(f).Real());
    }
    static int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return Shim(f).Real()->pMethods->xShmMap(Shim(f).Real(), page, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return Shim(f).Real()->pMethods->xShmLock(Shim(f).Real(), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { Shim(f).Real()->pMethods->xShmBarrier(Shim(f).Real()); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) {
        return Shim(f).Real()->pMethods->xShmUnmap(Shim(f).Real(), deleteFlag);
    }
    static int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
        return Shim(f).Real()->pMethods->xFetch(Shim(f).Real(), offset, amount, out);
    }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
        return Shim(f).Real()->pMethods->xUnfetch(Shim(f).Real(), offset, page);
    }

    static inline const sqlite3_io_methods kMethods = {
        3,        &Close,  &Read,     &Write,       &Truncate,  &Sync,     &FileSize,
        &Lock,    &Unlock, &CheckReservedLock, &FileControl, &SectorSize, &DeviceCharacteristics,
        &ShmMap,  &ShmLock, &ShmBarrier, &ShmUnmap, &Fetch, &Unfetch,
    };

    sqlite3_vfs* _real;
    sqlite3_vfs _vfs;
    std::filesystem::path _folder;
    std::map<std::string, bool> _watched;
    std::set<std::string> _paths; // every name opened, for the files' lifetime and after
    std::map<std::string, std::string> _base;
    std::vector<Event> _events;
    std::function<void(const Event&)> _observer;
};

} // namespace engine::store_test
