// Writes the application icon, drawn by the game, as PNG files for the package:
// idlemerge_icons OUTPUT_DIR SIZE... gives OUTPUT_DIR/idlemerge-SIZE.png for each size.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/backend/sdl/png_file.h"
#include "game/scenes/startup_art.h"

// Exits with 2 for a bad command line and 1 for a failed write. Sizes are handled in order, so
// icons written before a bad argument stay in the folder.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: idlemerge_icons OUTPUT_DIR SIZE...\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (int i = 2; i < argc; ++i) {
        const std::string text = argv[i];
        int size = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        // The end check refuses trailing characters: "64px" parses as 64 but stops at the "p". A
        // number too large for int is refused through ec.
        if (ec != std::errc() || end != text.data() + text.size() || size < 16 || size > 1024) {
            std::fprintf(stderr, "idlemerge_icons: \"%s\" is not a size of 16 to 1024 pixels\n", text.c_str());
            return 2;
        }
        // The name takes the argument as typed, so "064" gives idlemerge-064.png holding a
        // 64-pixel icon.
        const std::filesystem::path file = folder / ("idlemerge-" + text + ".png");
        if (engine::Status saved = engine::PngFile::Save(game::StartupArt::Icon(size), file); !saved) {
            std::fprintf(stderr, "idlemerge_icons: %s\n", saved.Message().c_str());
            return 1;
        }
    }
    return 0;
}
