/*
 * Keeps saved game versions as files in one folder, with no index beside them: the file name
 * carries the id, and the header line carries the other metadata. ListVersions finds ids by
 * matching file names, ReadVersion loads and checks one file, and AddVersion lists first to choose
 * an id, then writes through WriteFileAtomically. Encode and Decode are a pair, so a change to the
 * header in one needs the same change in the other.
 */
#include "engine/services/cloud_folder.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/durable_folder.h"
#include "engine/core/file_steps.h"
#include "engine/services/atomic_file.h"
#include "engine/services/saved_game.h"

namespace engine {
namespace {

// A version file is one JSON header line followed by the raw data bytes.
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
constexpr std::string_view kVersionPrefix = ".v";
constexpr std::string_view kVersionSuffix = ".save";

// "slot.v12.save" with the name "slot" loses its name, suffix and prefix in turn and leaves "12".
// The length check demands at least one character for the id. A name that begins another name is
// told apart by the digits: for "a", the file "a.v1.v2.save" leaves "1.v2" and is refused.
std::optional<std::uint64_t> ParseVersionFileName(std::string_view fileName, std::string_view name) {
    if (fileName.size() <= name.size() + kVersionPrefix.size() + kVersionSuffix.size()) return std::nullopt;
    if (!fileName.starts_with(name) || !fileName.ends_with(kVersionSuffix)) return std::nullopt;
    fileName.remove_prefix(name.size());
    fileName.remove_suffix(kVersionSuffix.size());
    if (!fileName.starts_with(kVersionPrefix)) return std::nullopt;
    fileName.remove_prefix(kVersionPrefix.size());
    std::uint64_t id = 0;  // from_chars takes digits only: no sign, no spaces
    const auto [end, ec] = std::from_chars(fileName.data(), fileName.data() + fileName.size(), id);
    if (ec != std::errc() || end != fileName.data() + fileName.size()) return std::nullopt;
    return id;
}

std::string Encode(const SavedGameVersion& version) {
    const nlohmann::json header = {{"playedMs", version.totalTimePlayed.count()},
                                   {"description", version.description},
                                   {"size", version.data.size()}};
    // JSON escapes newlines inside the description, so the first '\n' in the file is the one added
    // below. The replace handler puts a replacement character where invalid UTF-8 would otherwise
    // make dump throw.
    std::string content = header.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    content += '\n';
    content.append(version.data.begin(), version.data.end());
    return content;
}

Result<SavedGameVersion> Decode(std::string_view content, std::uint64_t id) {
    using Decoded = Result<SavedGameVersion>;
    const std::size_t newline = content.find('\n');
    if (newline == std::string_view::npos || newline > kMaxHeaderBytes) return Decoded::Fail("no header");
    // With exceptions off, bad JSON gives a discarded value, which fails the is_object test below.
    const nlohmann::json header = nlohmann::json::parse(content.substr(0, newline), nullptr, false);
    const std::string_view data = content.substr(newline + 1);
    // contains has to come before each lookup, as reading a missing key of a const object is
    // undefined.
    const bool wellFormed = header.is_object() &&
                            header.contains("playedMs") && header["playedMs"].is_number_integer() &&
                            header.contains("description") && header["description"].is_string() &&
                            header.contains("size") && header["size"].is_number_unsigned();
    if (!wellFormed) return Decoded::Fail("malformed header");
    // The sizes must match exactly, so extra bytes fail just as missing ones do.
    if (header["size"].get<std::uint64_t>() != data.size()) return Decoded::Fail("truncated data");
    SavedGameVersion version;
    version.id = id;
    version.totalTimePlayed = std::chrono::milliseconds(header["playedMs"].get<std::int64_t>());
    version.description = header["description"].get<std::string>();
    version.data.assign(data.begin(), data.end());
    return version;
}

} // namespace

CloudFolder::CloudFolder(std::filesystem::path dir) : _dir(std::move(dir)) {}

std::filesystem::path CloudFolder::VersionPath(std::string_view name, std::uint64_t id) const {
    std::string fileName(name);
    fileName += kVersionPrefix;
    fileName += std::to_string(id);
    fileName += kVersionSuffix;
    return _dir / fileName;
}

Result<std::vector<std::uint64_t>> CloudFolder::ListVersions(std::string_view name) const {
    std::vector<std::uint64_t> ids;
    std::error_code ec;
    if (!std::filesystem::exists(_dir, ec)) return ids;
    for (std::filesystem::directory_iterator it(_dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (auto id = ParseVersionFileName(it->path().filename().native(), name)) ids.push_back(*id);
    }
    // A listing that broke off must not pass for a full one: AddVersion would pick its id from it
    // and could replace a stored version.
    if (ec) return Result<std::vector<std::uint64_t>>::Fail("cannot list " + _dir.string() + ": " + ec.message());
    // Directory order is unspecified, and AddVersion takes the last id as the highest.
    std::sort(ids.begin(), ids.end());
    return ids;
}

Result<SavedGameVersion> CloudFolder::ReadVersion(std::string_view name, std::uint64_t id) const {
    const std::filesystem::path path = VersionPath(name, id);
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return Result<SavedGameVersion>::Fail("cannot read " + path.string() + ": " + ec.message());
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxHeaderBytes + kMaxSavedGameBytes)
        return Result<SavedGameVersion>::Fail(path.string() + " is too large");
    std::string content(static_cast<std::size_t>(size), '\0');
    std::ifstream in(path, std::ios::binary);
    if (!in.read(content.data(), static_cast<std::streamsize>(content.size())))
        return Result<SavedGameVersion>::Fail("cannot read " + path.string());
    Result<SavedGameVersion> version = Decode(content, id);
    if (!version) return Result<SavedGameVersion>::Fail(path.string() + ": " + version.Message());
    return version;
}

Result<std::uint64_t> CloudFolder::AddVersion(std::string_view name, const SavedGameVersion& version) {
    // A new folder is synced into its parent, or a power cut could lose it with its file.
    if (Status made = DurableFolder::Create(_dir); !made) return made;
    Result<std::vector<std::uint64_t>> existing = ListVersions(name);
    if (!existing) return Status::Fail(existing.Message());
    // Ids 3 and 7 give 8: gaps are not filled, so the new version sorts last.
    const std::uint64_t id = existing.Value().empty() ? 1 : existing.Value().back() + 1;
    if (Status written = WriteFileAtomically(VersionPath(name, id), Encode(version)); !written) return written;
    return id;
}

Status CloudFolder::RemoveVersions(std::string_view name, const std::vector<std::uint64_t>& ids) {
    if (ids.empty()) return Status::Ok();
    for (std::uint64_t id : ids) {
        std::error_code ec;
        std::filesystem::remove(VersionPath(name, id), ec);
        // remove reports no error for a file that is already gone, so the same ids can be passed
        // again after a failure.
        if (ec) return Status::Fail("cannot remove " + VersionPath(name, id).string() + ": " + ec.message());
        FileSteps::Tell(FileSteps::Kind::Remove, VersionPath(name, id));
    }
    return SyncFolder(_dir);
}

} // namespace engine
