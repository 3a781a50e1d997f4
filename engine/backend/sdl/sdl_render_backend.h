#pragma once
// The render backend on an SDL_Renderer. Draws into the logical screen (a 720 x 1280 target
// texture in a window; the software surface itself when headless), caches a texture per sprite
// and per text run, and shows the logical screen letterboxed in the window.
// The software renderer blends every pixel it is asked to blend, so what needs no blending is
// drawn without: opaque sprites and fills are copied, a sprite of one colour is a fill, and a
// translucent fill of one colour is drawn straight into the screen's pixels when it is a surface,
// and so are blended copies at their own size (PixelBlitter: SDL's bytes, several pixels a step).
// A textured mesh drawn the same way in two frames (a sliced window, a gauge at rest) is drawn
// once into a texture of its own and copied from then on (on the software screen painted a few
// quads a frame, the largest in frames that drew little). Sprites, texts and sliced windows whose
// size changes every frame (a popup growing) are stretched by our own copies there. Nothing
// under the last opaque layer over the whole screen is drawn, nor, on the software screen, what
// a large opaque command drawn later covers. The target keeps the last frame: only the areas
// where the new list can paint other pixels (DamageTracker) are drawn again, clipped to them.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/sdl_fonts.h"
#include "engine/render/damage_tracker.h"
#include "engine/render/pixel_blitter.h"
#include "engine/render/render_backend.h"
#include "engine/render/rect.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;
struct SDL_Color;

namespace engine {

class SdlRenderBackend final : public RenderBackend {
public:
    // `target` may be null: the renderer's own output is then the logical screen; `screen`, when
    // given, is that output's surface (a software renderer's), which fills may write directly.
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Texture* target, std::unique_ptr<SdlFonts> fonts, SDL_Surface* screen = nullptr);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    FontMetrics& Fonts() override { return *_fonts; }
    void Render(const DrawList& list) override;
    void Prepare(const DrawList& list) override;
    void Present() override;
    Result<PixelImage> ReadPixels() override;
    Status SaveScreenshot(const std::filesystem::path& pngFile) override;

    // Where the logical screen sits in the window's output pixels (letterboxed, centred).
    Rect LetterboxRect() const;
    std::size_t CachedTextureCount() const { return _sprites.size() + _texts.size() + _scaled.size(); }
    std::size_t CachedMeshPictureCount() const { return _meshes.size(); }
    // Off: every command goes through the renderer's general blending path (to compare against).
    void SetShortcuts(bool on) {
        _shortcuts = on;
        _tracker.Invalidate();
    }
    // Off: every frame is drawn whole.
    void SetPartialRedraw(bool on) { _partial = on; }
    // The target lost its pixels (a device or target reset): the next frame is drawn whole.
    void InvalidateLastFrame() { _tracker.Invalidate(); }
    // Where the last list could paint other pixels: what the last Render drew again (all of the
    // screen with partial redraw off).
    const DamageTracker::Damage& LastDamage() const { return _tracker.LastDamage(); }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastFrame = 0;
        std::weak_ptr<const Sprite> sprite; // sprite textures: dropped once the sprite is gone
        bool opaque = false;                // every pixel's alpha is full
        bool uniform = false;               // every pixel is `colour`
        std::uint32_t colour = 0;           // ARGB
        std::uint64_t madeFrame = 0;        // scaled copies and mesh pictures: made in this frame
    };
    // A text run rasterised in one colour (the fast path draws it without colour modulation).
    struct TextKey {
        TextRun run;
        std::uint32_t rgb = 0xFFFFFF;
        bool operator==(const TextKey&) const = default;
    };
    struct TextKeyHash {
        std::size_t operator()(const TextKey& key) const;
    };
    // A sprite pre-scaled to the size it is drawn at: scaled blending is the software
    // renderer's slow path, and interface sprites are drawn at one size frame after frame.
    struct ScaledKey {
        std::uint64_t sprite;
        int width, height;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        std::size_t operator()(const ScaledKey& key) const;
    };

    const CachedTexture* TextureFor(const DrawTexture& texture, std::uint32_t textRgb = 0xFFFFFF);
    const CachedTexture* ScaledTextureFor(const SpritePtr& sprite, int width, int height);
    // The sprite's colour (ARGB) when every pixel has it, looked at once.
    std::optional<std::uint32_t> OneColour(const SpritePtr& sprite);
    void DrawQuad(const DrawTexture& texture, const SimpleQuad& quad, BlendMode blend);
    void DrawSolidTurned(const SimpleQuad& quad, BlendMode blend);
    void Fill(const Rect& area, SDL_Color colour, BlendMode blend);
    void FillTranslucent(const SDL_Rect& area, SDL_Color colour);
    // The screen cut to the clip, in pixels (only with `_screen`).
    PixelRect ScreenClip() const;
    // A blended copy of `window` at (x, y), one to one, written straight into `_screen`; false
    // when it is the renderer's to draw.
    bool BlendDirect(const CachedTexture& cached, const SDL_Rect& window, int x, int y, SDL_Color colour);
    // Our own copies and fills may write into `_screen`.
    bool WritesPixels() const { return _shortcuts && _screen && _software; }
    // Source windows of `cached` stretched over screen rectangles, nearest texel, written
    // straight into `_screen` (clipped, each pixel as drawn whole); false when not readable.
    bool StretchDirect(const CachedTexture& cached, const std::vector<Stretch>& stretches, SDL_Color colour);
    // `write(texels, screen)` with the texture's pixels locked, after what the renderer queued;
    // false when the texture is not readable.
    template <typename WriteFn>
    bool WriteFromTexels(const CachedTexture& cached, WriteFn write);
    // The mesh in `_vertices` / `_indices` as textured rectangles along the screen's axes (two
    // triangles on four corners each, not mirrored, one colour) into `_stretches`; false if not.
    bool MeshAsStretches(const CachedTexture& cached);
    // The picture of the mesh in `_vertices` / `_indices` with its corner at (x0, y0), drawn by
    // the renderer into a target texture; null on failure.
    SDL_Texture* Picture(const CachedTexture& source, float x0, float y0, int width, int height);
    std::vector<SDL_Vertex> PictureVertices(float x0, float y0) const;
    // On the software screen the same picture is painted a few quads a frame by a renderer of
    // its own into a surface, then made a texture our blitter reads: a large window's picture
    // would cost one busy frame several milliseconds. Queued in `_paintings`.
    void StartPicture(const CachedTexture& source, float x0, float y0, int width, int height);
    // This frame's quads of the queued pictures; `calm`: the frame drew little, so it may take
    // a quad past the budget (a large window's middle takes a few milliseconds alone).
    void PaintPictures(bool calm);
    // Finished pictures into `_meshes`, made this frame.
    void KeepPaintedPictures();
    double RedrawnShare(const DamageTracker::Damage& damage) const;
    // Draws command `i` in `area` (the whole screen when none) where no opaque command drawn
    // after it covers it: a large window over the battle hides most of what lies below.
    void DrawVisible(const DrawList& list, std::size_t i, const std::optional<PixelRect>& area);
    // `area` cut to the screen and inside `clip` (whole pixels).
    PixelRect OnScreen(const std::optional<Rect>& clip, const PixelRect& area) const;
    // The largest screen rectangle the rectangles in `_stretches` (of the mesh in `_vertices`)
    // paint opaque (a window's middle), from which texels of `cached` are fully opaque; empty
    // when none.
    PixelRect OpaqueStretch(const CachedTexture& cached, std::uint64_t sprite);
    // The command replaces every pixel of the screen.
    bool CoversScreen(const DrawList& list, const DrawCommand& command);
    // The texture drawn in `colour` covers what is below it: a copy, no blending.
    bool Covers(const CachedTexture& cached, const SDL_Color& colour, BlendMode blend) const;
    // Draws the command, or while `_drawing` is off only looks up (makes, keeps) what it needs.
    void Draw(const DrawList& list, const DrawCommand& command);
    void DrawMesh(const DrawList& list, const DrawCommand& command);
    // The mesh in `_vertices` / `_indices` drawn from its cached picture; false when it has none.
    bool DrawCachedMesh(const CachedTexture& source, const DrawCommand& command);
    // The command's clip cut to `area` (the whole screen when none).
    void SetClip(const std::optional<Rect>& clip, const std::optional<PixelRect>& area);
    void Evict();

    SDL_Renderer* _renderer;
    SDL_Texture* _target;
    std::unique_ptr<SdlFonts> _fonts;
    SDL_Surface* _screen;
    std::optional<PixelRect> _clip;
    DamageTracker _tracker;
    bool _partial = true;
    bool _drawing = true;
    bool _picturedNow = false; // the command is drawn from a copy or picture made this frame
    bool _clipUnsafe = false;  // the command is drawn scaled or turned by the renderer
    std::vector<std::size_t> _drawnWhole; // such commands of this frame
    std::vector<bool> _unsafe;             // per command of this frame: one of those
    // Commands of this frame that paint a large rectangle opaque, and the rectangle.
    struct Occluder {
        std::size_t command;
        PixelRect area;
    };
    std::vector<Occluder> _occluders;
    PixelRect _opaqueNow; // the look-up's command paints this opaque
    // Per sprite drawn as a mesh: texels short of full alpha, summed above and left of each corner.
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> _clearCounts;
    std::unordered_map<std::uint64_t, CachedTexture> _sprites;
    std::unordered_map<TextKey, CachedTexture, TextKeyHash> _texts;
    std::unordered_map<ScaledKey, CachedTexture, ScaledKeyHash> _scaled;
    std::unordered_map<std::uint64_t, int> _scaledVariants; // per sprite
    struct FrameRun {
        std::uint64_t first = 0, last = 0;
    };
    std::unordered_map<ScaledKey, FrameRun, ScaledKeyHash> _scaledSeen; // sizes stretched: the frames drawn at in a row
    std::unordered_map<std::uint64_t, std::uint64_t> _newSizeFrame;           // per sprite: last frame with a size it had no copy of
    std::vector<Stretch> _stretches; // scratch
    struct OneColourSeen {
        std::optional<std::uint32_t> colour;
        std::uint64_t lastFrame = 0;
    };
    std::unordered_map<std::uint64_t, OneColourSeen> _oneColour; // small sprites drawn at other sizes
    std::uint64_t _frame = 0;
    bool _software = false;
    bool _shortcuts = true;
    std::vector<SDL_Vertex> _vertices; // scratch of DrawMesh
    std::vector<int> _indices;
    // A mesh's picture: the sprite, the vertices relative to the picture's corner (positions and
    // texture coordinates) and the indices, all as words; white, so any tint is a modulation.
    struct MeshKey {
        std::vector<std::uint32_t> words;
        bool operator==(const MeshKey&) const = default;
    };
    struct MeshKeyHash {
        std::size_t operator()(const MeshKey& key) const;
    };
    std::unordered_map<MeshKey, CachedTexture, MeshKeyHash> _meshes;
    std::unordered_map<MeshKey, std::uint64_t, MeshKeyHash> _meshesSeen; // frame last seen
    MeshKey _meshKey; // scratch
    struct PictureInProgress {
        MeshKey key;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        SDL_Surface* canvas = nullptr;
        SDL_Renderer* painter = nullptr;
        SDL_Texture* texels = nullptr; // the source, the painter's
        std::size_t nextIndex = 0; // of the first triangle not painted yet
        bool Painted() const { return nextIndex >= indices.size(); }
        ~PictureInProgress();
    };
    std::deque<std::unique_ptr<PictureInProgress>> _paintings;
    std::size_t _picturedThisFrame = 0;
    long long _picturedPixels = 0; // this frame's
};

} // namespace engine
