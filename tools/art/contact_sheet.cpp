// Draws every art family into one PNG sheet per family (art_contact_sheet OUTPUT_DIR), on a
// checker so that transparency shows. Exits non-zero when a path draws nothing.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/sprite_provider.h"
#include "game/art/art_canvas.h"
#include "game/art/art_catalog.h"
#include "game/art/art_paths.h"
#include "game/art/game_art.h"
#include "game/art/portrait_layers.h"

namespace {

constexpr int kCell = 136;
// The largest side of a drawing; in a 136-pixel cell it leaves a margin of 4 pixels on each side.
constexpr int kInner = 128;
constexpr int kColumns = 10;

// Overwrites every pixel, so it must run before anything is stamped on the sheet.
void Checker(game::ArtCanvas& sheet) {
    engine::PixelImage& image = sheet.Image();
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            // Squares of 8 pixels alternate: (7, 0) gives 0 + 0 and is light, (8, 0) gives 1 + 0
            // and is dark, (8, 8) gives 1 + 1 and is light again.
            const bool light = ((x / 8) + (y / 8)) % 2 == 0;
            image.Set(x, y, light ? engine::Rgba8{200, 200, 205, 255} : engine::Rgba8{160, 160, 168, 255});
        }
}

bool WritePng(const engine::PixelImage& image, const std::filesystem::path& file) {
    // The surface borrows the image's pixels instead of copying them, so the image must outlive
    // it. SDL asks for a non-const pointer, though saving only reads. RGBA32 names the byte order
    // red, green, blue, alpha on any machine, which has to match Rgba8.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<engine::Rgba8*>(image.Data()), image.Width(), image.Height(), 32,
                                                              image.Pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
    // Frees the surface alone; the borrowed pixels stay with the image.
    SDL_FreeSurface(surface);
    return saved;
}

// The portrait layers stacked as the dialog stacks them (hair raised by its offset), one
// character per hair index with the cloth of the same index and the emotions in turn.
bool WritePortraitStack(const std::filesystem::path& file) {
    constexpr int kWidth = game::ArtPaths::kPortraitWidth, kHeight = game::ArtPaths::kPortraitHeight;
    constexpr int kTop = 160; // room above the body for the raised hair
    constexpr int kThumbW = kWidth / 2, kThumbH = (kHeight + kTop) / 2;
    // Eight columns by two rows hold 16 characters, so a kCostumeCount above 16 needs more rows
    // here.
    game::ArtCanvas sheet(8 * kThumbW, 2 * kThumbH);
    Checker(sheet);
    for (int i = 0; i < game::ArtPaths::kCostumeCount; ++i) {
        game::ArtCanvas stack(kWidth, kHeight + kTop);
        const float raise = game::PortraitLayers::HairRaise(i);
        // The emotions wrap around when there are more characters than emotion names.
        const std::string emotion(game::ArtPaths::kEmotionNames[static_cast<std::size_t>(i) % game::ArtPaths::kEmotionNames.size()]);
        // Listed from back to front, because later stamps cover earlier ones. Both hair layers
        // move up by the same amount: a raise of 40 puts them at y = 120 while body and face stay
        // at 160.
        const std::pair<std::string, float> layers[] = {{game::ArtPaths::PortraitHairBack(i), kTop - raise},
                                                        {game::ArtPaths::PortraitBody(i), kTop},
                                                        {game::ArtPaths::PortraitFace(emotion), kTop},
                                                        {game::ArtPaths::PortraitHairFront(i), kTop - raise}};
        for (const auto& [path, y] : layers) {
            const engine::SpritePtr sprite = engine::SpriteProvider::Find(path);
            // A single missing layer abandons the whole sheet, and no file is written.
            if (!sprite) return false;
            stack.Stamp(sprite->Image(), {0, y, sprite->PixelSize().x, sprite->PixelSize().y});
        }
        // Index 9 lands in column 1 of row 1. The full stack is drawn into a half-size cell.
        sheet.Stamp(stack.Image(), {static_cast<float>((i % 8) * kThumbW), static_cast<float>((i / 8) * kThumbH), kThumbW, kThumbH});
    }
    return WritePng(sheet.Image(), file);
}

// The hero's three parts stacked, every frame of both animations, in four looks.
bool WriteHeroStack(const std::filesystem::path& file) {
    using namespace game::ArtPaths;
    constexpr int kW = 256, kH = 320, kFrames = kHeroIdleFrames + kHeroAttackFrames;
    // The four looks fix the four rows, which are also written into the sheet height and the loop
    // below; change them together.
    constexpr int kLooks[] = {0, 5, 10, 15};
    game::ArtCanvas sheet(kFrames * kW / 2, 4 * kH / 2);
    Checker(sheet);
    for (int row = 0; row < 4; ++row) {
        const int look = kLooks[row];
        for (int f = 0; f < kFrames; ++f) {
            const bool attack = f >= kHeroIdleFrames;
            const std::string_view animation = attack ? kHeroAttack : kHeroIdle;
            // Columns run through the idle frames first, then the attack frames, whose numbering
            // starts again at 0.
            const int frame = attack ? f - kHeroIdleFrames : f;
            game::ArtCanvas stack(kW, kH);
            // Body, hair, weapon is the drawing order, with the weapon on top. The looks 0, 5, 10
            // and 15 pick weapons 5, 25, 45 and 65.
            for (const std::string& path : {HeroPart(kHeroBodyData, "Cloth_" + std::to_string(look), animation, frame),
                                            HeroPart(kHeroHairData, "Hair_" + std::to_string(look), animation, frame),
                                            HeroPart(kHeroWeaponData, "Weapon_" + std::to_string(look * 4 + 5), animation, frame)}) {
                const engine::SpritePtr sprite = engine::SpriteProvider::Find(path);
                if (!sprite) return false;
                stack.Stamp(sprite->Image(), {0, 0, kW, kH});
            }
            sheet.Stamp(stack.Image(), {static_cast<float>(f * kW / 2), static_cast<float>(row * kH / 2), kW / 2, kH / 2});
        }
    }
    return WritePng(sheet.Image(), file);
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : "art_sheets";
    std::filesystem::create_directories(out);
    // Has to come before any SpriteProvider lookup below, since it registers the art those lookups
    // draw from.
    game::RegisterGameArt();
    int failures = 0;
    for (const game::ArtFamily& family : game::ArtCatalog::Families()) {
        const int count = static_cast<int>(family.paths.size());
        const int columns = std::min(count, kColumns);
        // Rounds up so that a partly filled last row gets its space: 23 paths give 32 / 10 = 3
        // rows. A family with fewer than ten paths gets a narrower sheet instead.
        const int rows = (count + kColumns - 1) / kColumns;
        game::ArtCanvas sheet(columns * kCell, rows * kCell);
        Checker(sheet);
        for (int i = 0; i < count; ++i) {
            const engine::SpritePtr sprite = engine::SpriteProvider::Find(family.paths[static_cast<std::size_t>(i)]);
            if (!sprite) {
                std::fprintf(stderr, "no art for %s\n", family.paths[static_cast<std::size_t>(i)].c_str());
                ++failures;
                // The cell keeps its bare checker and the rest of the family is still drawn, so
                // one run reports every missing path in the catalog.
                continue;
            }
            const engine::Vec2 size = sprite->PixelSize();
            // Shrinks the longer side to 128 but does not enlarge: a 512 x 256 sprite gets 0.25
            // and becomes 128 x 64, while a 64 x 64 one keeps its size.
            const float scale = std::min(1.0f, static_cast<float>(kInner) / std::max(size.x, size.y));
            const float w = size.x * scale, h = size.y * scale;
            // Centres the drawing in its cell; a drawing of 128 x 64 starts 4 pixels in and 36
            // pixels down.
            const float x = static_cast<float>((i % kColumns) * kCell) + (kCell - w) * 0.5f;
            const float y = static_cast<float>((i / kColumns) * kCell) + (kCell - h) * 0.5f;
            sheet.Stamp(sprite->Image(), {x, y, w, h});
        }
        if (!WritePng(sheet.Image(), out / (family.name + ".png"))) {
            std::fprintf(stderr, "cannot write %s: %s\n", family.name.c_str(), IMG_GetError());
            ++failures;
        }
    }
    // False stands for a missing sprite as well as for a failed write, so this message can appear
    // for either.
    if (!WriteHeroStack(out / "HeroStack.png")) {
        std::fprintf(stderr, "cannot write the hero stack\n");
        ++failures;
    }
    if (!WritePortraitStack(out / "PortraitStack.png")) {
        std::fprintf(stderr, "cannot write the portrait stack\n");
        ++failures;
    }
    // The count is reduced to 0 or 1, since a large exit status may be cut to its low byte and 256
    // failures would then look like success.
    return failures == 0 ? 0 : 1;
}
