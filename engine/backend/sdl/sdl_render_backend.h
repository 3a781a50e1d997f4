#pragma once
// The render backend on an SDL_Renderer. Draws into the logical screen (a 720 x 1280 target
// texture in a window; the software surface itself when headless), caches a texture per sprite
// and per text run, and shows the logical screen letterboxed in the window.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/sdl_fonts.h"
#include "engine/render/render_backend.h"
#include "engine/render/rect.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlRenderBackend final : public RenderBackend {
public:
    // `target` may be null: the renderer's own output is then the logical screen.
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Texture* target, std::unique_ptr<SdlFonts> fonts);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    FontMetrics& Fonts() override { return *_fonts; }
    void Render(const DrawList& list) override;
    void Present() override;
    Result<PixelImage> ReadPixels() override;
    Status SaveScreenshot(const std::filesystem::path& pngFile) override;

    // Where the logical screen sits in the window's output pixels (letterboxed, centred).
    Rect LetterboxRect() const;
    std::size_t CachedTextureCount() const { return _sprites.size() + _texts.size() + _scaled.size(); }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastFrame = 0;
        std::weak_ptr<const Sprite> sprite; // sprite textures: dropped once the sprite is gone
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
    const CachedTexture* ScaledTextureFor(const Sprite& sprite, int width, int height);
    void DrawQuad(const DrawTexture& texture, const SimpleQuad& quad, BlendMode blend);
    void DrawSolidTurned(const SimpleQuad& quad, BlendMode blend);
    void DrawMesh(const DrawList& list, const DrawCommand& command);
    void SetClip(const std::optional<Rect>& clip);
    void Evict();

    SDL_Renderer* _renderer;
    SDL_Texture* _target;
    std::unique_ptr<SdlFonts> _fonts;
    std::unordered_map<std::uint64_t, CachedTexture> _sprites;
    std::unordered_map<TextKey, CachedTexture, TextKeyHash> _texts;
    std::unordered_map<ScaledKey, CachedTexture, ScaledKeyHash> _scaled;
    std::unordered_map<std::uint64_t, int> _scaledVariants; // per sprite
    std::uint64_t _frame = 0;
    bool _software = false;
    std::vector<SDL_Vertex> _vertices; // scratch of DrawMesh
    std::vector<int> _indices;
};

} // namespace engine
