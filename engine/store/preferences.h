#pragma once
// Stored preferences: int and string values by key, on SQLite (WAL journal). Every set and
// delete is durable when it returns; Flush also folds the journal into the main file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/status.h"

namespace engine {

class Preferences {
public:
    static Result<std::unique_ptr<Preferences>> Open(const std::filesystem::path& databaseFile);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    Status SetInt(std::string_view key, std::int32_t value);
    Status SetString(std::string_view key, std::string_view value);
    // The stored value, or fallback when the key is missing or holds the other kind.
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    bool HasKey(std::string_view key) const;
    Status DeleteKey(std::string_view key);
    Status DeleteAll();
    Status Flush();
    // The sets and deletes inside `body` are one transaction: committed when it returns Ok,
    // all rolled back when it fails or the commit does. A batch inside a batch joins it.
    Status Batch(const std::function<Status()>& body);

    class Impl;

private:
    explicit Preferences(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
