#pragma once
// Scratch folders, raw file bytes, captured error lines and a simulated full disk for the
// store tests.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace engine::store_test {

// A fresh folder per test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string leaf = "idlemerge-store-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                           std::to_string(::getpid());
        std::replace(leaf.begin(), leaf.end(), '/', '_');
        _path = std::filesystem::temp_directory_path() / leaf;
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Overwrites bytes in place, as a damaged sector or a hand edit would.
inline void PatchBytes(const std::filesystem::path& file, std::size_t offset, std::string_view bytes) {
    std::string content = ReadBytes(file);
    content.replace(offset, bytes.size(), bytes);
    WriteBytes(file, content);
}

inline std::vector<std::string> FolderListing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs SQL on a closed store's file as the sqlite3 shell would (a hand edit, another
// program); the result of the last row's first column, as text ("" when there is none).
inline std::string RawSql(const std::filesystem::path& databaseFile, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open_v2(databaseFile.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        char* error = nullptr;
        const int rc = sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int columns, char** values, char**) {
                if (columns > 0) *static_cast<std::string*>(out) = values[0] ? values[0] : "NULL";
                return 0;
            },
            &result, &error);
        EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (error ? error : "");
        sqlite3_free(error);
    } else {
        ADD_FAILURE() << databaseFile << ": " << sqlite3_errmsg(db);
    }
    sqlite3_close(db);
    return result;
}

// Collects the error lines written to the log while it lives, and keeps stderr quiet.
class ErrorLog {
public:
    ErrorLog() {
        Log::SetQuiet(true);
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) _lines.emplace_back(message);
        });
    }
    ~ErrorLog() {
        Log::SetSink(nullptr);
        Log::SetQuiet(false);
    }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    bool Has(std::string_view fragment) const {
        return std::any_of(_lines.begin(), _lines.end(),
                           [fragment](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
};

// While it lives, no file of this process can grow past `bytes`, as on a full disk (the write
// fails with EFBIG instead of raising SIGXFSZ). Keep the scope to the calls under test: gtest's
// own output to a redirected file is bound by it too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_saved);
        _savedHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = _saved;
        limited.rlim_cur = std::min(bytes, _saved.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_saved);
        signal(SIGXFSZ, _savedHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // The largest of the files that make up a database: the main file and its log.
    static rlim_t LargestOf(const std::filesystem::path& databaseFile) {
        std::uintmax_t largest = 0;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            std::error_code missing;
            const std::uintmax_t size = std::filesystem::file_size(databaseFile.string() + suffix, missing);
            if (!missing) largest = std::max(largest, size);
        }
        return static_cast<rlim_t>(largest);
    }

private:
    rlimit _saved{};
    sighandler_t _savedHandler = SIG_DFL;
};

} // namespace engine::store_test
