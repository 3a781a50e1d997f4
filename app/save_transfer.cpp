/*
 * Writes the player's save code to a file and reads one back in, printing a summary of the save
 * each time. Both directions reach the current save through a LoadedSave, which must stay alive
 * while that save is used. Import parses the code into a separate Contents first, so a rejected
 * code returns before the current save is even loaded.
 */
#include "app/save_transfer.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/stores.h"
#include "game/save/save_code.h"
#include "game/save/save_data.h"

namespace {

// The save as the game would start it, for the length of the transfer.
class LoadedSave {
public:
    // `_world` is a member, so it is already built when this body creates the object.
    LoadedSave() { engine::GameObject::Create("SaveData")->AddComponent<game::SaveData>(); }
    game::SaveData& operator*() const { return *game::SaveData::instance(); }

private:
    engine::World _world;
};

std::string Summary(const std::string& name, const game::SaveState& state) {
    return "name \"" + name + "\", stage " + std::to_string(state.Stage) + ", gold " + std::to_string(state.GoldCount());
}

} // namespace

int SaveTransfer::Export(const std::string& file) {
    const LoadedSave save;
    const std::string code = (*save).GetSaveCode();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << code << "\n";
    // Closing flushes the buffer, so the check below also catches a failed open or a write that
    // fails only at the end.
    out.close();
    if (!out) {
        std::fprintf(stderr, "idlemerge: --export-save: cannot write %s\n", file.c_str());
        return 1;
    }
    const std::string name = engine::Stores::Prefs().GetString(game::SaveCode::kNameKey);
    std::printf("save code of %s written to %s\n", Summary(name, *save).c_str(), file.c_str());
    return 0;
}

int SaveTransfer::Import(const std::string& file, std::FILE* answers) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "idlemerge: --import-save: cannot read %s\n", file.c_str());
        return 1;
    }
    const std::string code{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    game::SaveCode::Contents contents;
    if (engine::Status read = game::SaveData::ReadSaveCode(code, contents); !read) {
        std::fprintf(stderr, "idlemerge: --import-save: %s: %s; nothing changed\n", file.c_str(), read.Message().c_str());
        return 1;
    }
    const LoadedSave save;
    const std::string current = engine::Stores::Prefs().GetString(game::SaveCode::kNameKey);
    std::printf("The code holds %s.\nIt replaces %s (a backup is made first).\nImport it? [y/N] ",
                Summary(contents.name, contents.save.state).c_str(), Summary(current, *save).c_str());
    // The prompt ends without a newline, so it could stay buffered while fgets waits.
    std::fflush(stdout);
    char answer[16] = {};
    // Only the first character counts: "yes" agrees, while " y", an empty line, end of input or a
    // null `answers` declines.
    if (answers == nullptr || std::fgets(answer, sizeof answer, answers) == nullptr || (answer[0] != 'y' && answer[0] != 'Y')) {
        std::printf("\nnothing changed\n");
        return 4;
    }
    if (engine::Status imported = (*save).ImportSaveCode(contents); !imported) {
        std::fprintf(stderr, "idlemerge: --import-save: %s; nothing changed\n", imported.Message().c_str());
        return 1;
    }
    std::printf("imported %s\n", Summary(contents.name, contents.save.state).c_str());
    return 0;
}
