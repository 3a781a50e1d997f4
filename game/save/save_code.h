#pragma once
// The save code a player copies out of one game and pastes into another: the player's name
// and the cloud string, packed (zlib, base64url, a version and a checksum; engine PackedText).
// Reading checks the whole code, every field in its range, before anything is loaded.
#include <string>
#include <string_view>

#include "engine/core/status.h"
#include "game/save/cloud_save_string.h"
#include "game/save/save_field_ranges.h"

namespace game {

class SaveCode {
public:
    static constexpr std::string_view kKind = "IMSAVE";
    static constexpr int kVersion = 1;
    // Far above any real save (the cloud string is a few kilobytes).
    static constexpr std::size_t kMaxText = 64 * 1024;
    static constexpr std::size_t kMaxNameBytes = 64;
    // The stored preference that holds the player's name.
    static constexpr std::string_view kNameKey = "MyName";

    struct Contents {
        std::string name;
        CloudSaveString::Parsed save;
    };

    static std::string Write(std::string_view name, std::string_view cloudString);
    static engine::Status Read(std::string_view code, const SaveFieldRanges& ranges, Contents& contents);
};

} // namespace game
