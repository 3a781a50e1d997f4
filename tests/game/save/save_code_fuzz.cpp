// libFuzzer target for the save code. Any text pasted as a code is either refused with the
// state unchanged, or read whole; a code that is read imports into exactly what it holds, and
// the game's own code of that state reads back the same. Packing any text and unpacking it
// gives the text back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/packed_text.h"
#include "engine/store/stores.h"
#include "game/save/save_code.h"
#include "game/save/save_data.h"
#include "tests/game/save/fuzz_save_object.h"

namespace {

game::SaveData* gSave = nullptr;

void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "save code property violated: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gSave = fuzz_save::StartSaveObject("code");
    Check(gSave != nullptr, "no save object");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    std::string unpacked;
    const std::string packed = engine::PackedText::Pack(input, "FUZZ", 3);
    Check(engine::PackedText::Unpack(packed, "FUZZ", 3, size, unpacked).IsOk() && unpacked == input,
          "a packed text does not unpack to itself");

    const std::string before = gSave->GetCloudSaveData();
    game::SaveCode::Contents contents;
    if (!game::SaveData::ReadSaveCode(input, contents)) {
        Check(gSave->GetCloudSaveData() == before, "reading a refused code changed the state");
        return 0;
    }
    Check(gSave->ImportSaveCode(contents).IsOk(), "a code that reads does not import");
    Check(static_cast<const game::SaveState&>(*gSave) == contents.save.state, "the import is not what the code holds");
    game::SaveCode::Contents again;
    Check(game::SaveData::ReadSaveCode(gSave->GetSaveCode(), again).IsOk() && again.save.state == contents.save.state,
          "the game's own code does not read back");
    return 0;
}
