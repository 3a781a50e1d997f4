/*
 * Packs a player name and a cloud string into one code and unpacks them again, with the first
 * newline as the border between the two.
 */
#include "game/save/save_code.h"

#include "engine/store/packed_text.h"

namespace game {

std::string SaveCode::Write(std::string_view name, std::string_view cloudString) {
    std::string text(name);
    text.push_back('\n');
    text.append(cloudString);
    return engine::PackedText::Pack(text, kKind, kVersion);
}

engine::Status SaveCode::Read(std::string_view code, const SaveFieldRanges& ranges, Contents& contents) {
    std::string text;
    if (engine::Status unpacked = engine::PackedText::Unpack(code, kKind, kVersion, kMaxText, text); !unpacked)
        return unpacked;
    const std::size_t newline = text.find('\n');
    if (newline == std::string::npos) return engine::Status::Fail("the code holds no player name");
    // The limit counts bytes, not characters; a name of exactly kMaxNameBytes passes.
    if (newline > kMaxNameBytes) return engine::Status::Fail("the player name in the code is too long");
    engine::Result<CloudSaveString::Parsed> parsed = CloudSaveString::Parse(std::string_view(text).substr(newline + 1), ranges);
    if (!parsed) return engine::Status::Fail("the save in the code is refused: " + parsed.Message());
    // `contents` is filled only here, after the checks, so a refused code leaves it as it was.
    contents.name = text.substr(0, newline);
    contents.save = std::move(parsed.Value());
    return engine::Status::Ok();
}

} // namespace game
