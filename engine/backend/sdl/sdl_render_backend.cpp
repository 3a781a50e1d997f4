#include "engine/backend/sdl/sdl_render_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/backend/sdl/png_file.h"
#include "engine/backend/sdl/sdl_surface.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

constexpr std::uint64_t kEvictAfterFrames = 600;
constexpr std::uint64_t kEvictEveryFrames = 60;
// Past this many text textures, those not drawn in the last second go at once (colour tweens
// on texts make a texture per frame).
constexpr std::size_t kMostTextTextures = 2048;
constexpr int kMostScaledVariants = 8;
constexpr int kLargestScaledSide = 4096;
constexpr std::uint32_t kWhite = 0xFFFFFF;

SDL_BlendMode ToSdl(BlendMode mode) { return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
std::uint32_t Rgb(SDL_Color c) { return static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b; }

SDL_Texture* TextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

int Round(float v) { return static_cast<int>(std::lround(v)); }

} // namespace

std::size_t SdlRenderBackend::TextKeyHash::operator()(const TextKey& key) const {
    return std::hash<std::string>()(key.run.utf8) ^ (static_cast<std::size_t>(key.run.pixelSize) * 1315423911u) ^
           (key.run.style == FontStyle::Bold ? 0x9e3779b9u : 0u) ^ (static_cast<std::size_t>(key.rgb) << 20);
}

std::size_t SdlRenderBackend::ScaledKeyHash::operator()(const ScaledKey& key) const {
    return std::hash<std::uint64_t>()(key.sprite) ^ (static_cast<std::size_t>(key.width) << 16) ^ static_cast<std::size_t>(key.height);
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Texture* target, std::unique_ptr<SdlFonts> fonts)
    : _renderer(renderer), _target(target), _fonts(std::move(fonts)) {
    SDL_RendererInfo info{};
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, cached] : _sprites) SDL_DestroyTexture(cached.texture);
    for (auto& [key, cached] : _scaled) SDL_DestroyTexture(cached.texture);
    for (auto& [key, cached] : _texts) SDL_DestroyTexture(cached.texture);
}

// ---- Texture caches -----------------------------------------------------------------------

const SdlRenderBackend::CachedTexture* SdlRenderBackend::TextureFor(const DrawTexture& texture, std::uint32_t textRgb) {
    if (texture.sprite) {
        auto [it, added] = _sprites.try_emplace(texture.sprite->Id());
        CachedTexture& cached = it->second;
        if (added) {
            SDL_Surface* surface = SdlSurface::Wrap(texture.sprite->Image());
            cached.texture = surface ? TextureFromSurface(_renderer, surface) : nullptr;
            SDL_FreeSurface(surface);
            cached.width = texture.sprite->Image().Width();
            cached.height = texture.sprite->Image().Height();
            cached.sprite = texture.sprite;
        }
        cached.lastFrame = _frame;
        return cached.texture ? &cached : nullptr;
    }
    if (texture.text) {
        auto [it, added] = _texts.try_emplace(TextKey{*texture.text, textRgb});
        CachedTexture& cached = it->second;
        if (added) {
            if (SDL_Surface* surface = _fonts->Rasterise(*texture.text, textRgb)) {
                cached.texture = TextureFromSurface(_renderer, surface);
                cached.width = surface->w;
                cached.height = surface->h;
                SDL_FreeSurface(surface);
            }
        }
        cached.lastFrame = _frame;
        return cached.texture ? &cached : nullptr;
    }
    return nullptr;
}

const SdlRenderBackend::CachedTexture* SdlRenderBackend::ScaledTextureFor(const Sprite& sprite, int width, int height) {
    const ScaledKey key{sprite.Id(), width, height};
    if (auto it = _scaled.find(key); it != _scaled.end()) {
        it->second.lastFrame = _frame;
        return it->second.texture ? &it->second : nullptr;
    }
    if (width <= 0 || height <= 0 || width > kLargestScaledSide || height > kLargestScaledSide) return nullptr;
    int& variants = _scaledVariants[sprite.Id()];
    if (variants >= kMostScaledVariants) return nullptr; // a size that keeps changing: scale while drawing
    ++variants;
    CachedTexture& cached = _scaled[key];
    cached.width = width;
    cached.height = height;
    cached.lastFrame = _frame;
    SDL_Surface* source = SdlSurface::Wrap(sprite.Image());
    SDL_Surface* argb = source ? SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (argb && scaled && SDL_SoftStretchLinear(argb, nullptr, scaled, nullptr) == 0) cached.texture = TextureFromSurface(_renderer, scaled);
    SDL_FreeSurface(scaled);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(source);
    return cached.texture ? &cached : nullptr;
}

void SdlRenderBackend::Evict() {
    if (_frame % kEvictEveryFrames != 0) return;
    auto stale = [this](const CachedTexture& c, std::uint64_t frames) { return _frame - c.lastFrame > frames; };
    for (auto it = _sprites.begin(); it != _sprites.end();) {
        if (it->second.sprite.expired() || stale(it->second, kEvictAfterFrames)) {
            SDL_DestroyTexture(it->second.texture);
            it = _sprites.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _scaled.begin(); it != _scaled.end();) {
        if (_sprites.count(it->first.sprite) == 0 || stale(it->second, kEvictAfterFrames)) {
            SDL_DestroyTexture(it->second.texture);
            if (--_scaledVariants[it->first.sprite] <= 0) _scaledVariants.erase(it->first.sprite);
            it = _scaled.erase(it);
        } else {
            ++it;
        }
    }
    const std::uint64_t textAge = _texts.size() > kMostTextTextures ? kEvictEveryFrames : kEvictAfterFrames;
    for (auto it = _texts.begin(); it != _texts.end();) {
        if (stale(it->second, textAge)) {
            SDL_DestroyTexture(it->second.texture);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- Drawing ------------------------------------------------------------------------------

void SdlRenderBackend::SetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
    const int x1 = static_cast<int>(std::ceil(clip->x + clip->width)), y1 = static_cast<int>(std::ceil(clip->y + clip->height));
    const SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(_renderer, &r);
}

void SdlRenderBackend::Render(const DrawList& list) {
    ++_frame;
    SDL_SetRenderTarget(_renderer, _target);
    for (const DrawCommand& command : list.Commands()) {
        SetClip(command.clip);
        if (command.kind == DrawCommand::Kind::Clear) {
            const SDL_Color c = ToSdl(command.clearColor);
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(_renderer, nullptr);
            continue;
        }
        if (const auto quad = list.AsSimpleQuad(command)) DrawQuad(command.texture, *quad, command.blend);
        else DrawMesh(list, command);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    Evict();
}

void SdlRenderBackend::DrawQuad(const DrawTexture& texture, const SimpleQuad& quad, BlendMode mode) {
    const SDL_BlendMode blend = ToSdl(mode);
    SDL_Color c = ToSdl(quad.color);
    if (c.a == 0) return;
    const SDL_FRect dst{quad.destination.x, quad.destination.y, quad.destination.width, quad.destination.height};
    if (texture.IsSolid()) {
        if (quad.angleDegrees != 0) return DrawSolidTurned(quad, mode);
        SDL_SetRenderDrawBlendMode(_renderer, blend);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(_renderer, &dst);
        return;
    }
    // Texts come rasterised in their colour, so only their alpha modulates.
    const CachedTexture* cached = TextureFor(texture, texture.text ? Rgb(c) : kWhite);
    if (!cached) return;
    if (texture.text) c.r = c.g = c.b = 255;
    const Rect& uv = quad.sourceUv;
    const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);

    if (_software && texture.sprite && quad.angleDegrees == 0 && flip == 0 && uv.width > 0 && uv.height > 0) {
        // Pre-scaled so the blit is one to one; the texture window scales with it.
        const int width = Round(static_cast<float>(cached->width) * quad.destination.width / (uv.width * static_cast<float>(cached->width)));
        const int height = Round(static_cast<float>(cached->height) * quad.destination.height / (uv.height * static_cast<float>(cached->height)));
        const bool scales = width != cached->width || height != cached->height;
        if (const CachedTexture* scaled = scales ? ScaledTextureFor(*texture.sprite, width, height) : cached) {
            const SDL_Rect src{Round(uv.x * static_cast<float>(width)), Round(uv.y * static_cast<float>(height)),
                               std::max(1, Round(uv.width * static_cast<float>(width))), std::max(1, Round(uv.height * static_cast<float>(height)))};
            const SDL_Rect whole{Round(dst.x), Round(dst.y), src.w, src.h};
            SDL_SetTextureColorMod(scaled->texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(scaled->texture, c.a);
            SDL_SetTextureBlendMode(scaled->texture, blend);
            SDL_RenderCopy(_renderer, scaled->texture, &src, &whole);
            return;
        }
    }
    SDL_SetTextureColorMod(cached->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(cached->texture, c.a);
    SDL_SetTextureBlendMode(cached->texture, blend);
    const SDL_Rect src{Round(uv.x * static_cast<float>(cached->width)), Round(uv.y * static_cast<float>(cached->height)),
                       std::max(1, Round(uv.width * static_cast<float>(cached->width))), std::max(1, Round(uv.height * static_cast<float>(cached->height)))};
    if (quad.angleDegrees == 0 && flip == 0) SDL_RenderCopyF(_renderer, cached->texture, &src, &dst);
    else SDL_RenderCopyExF(_renderer, cached->texture, &src, &dst, quad.angleDegrees, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderBackend::DrawSolidTurned(const SimpleQuad& quad, BlendMode blend) {
    // A turned plain rectangle: two triangles.
    const Rect& d = quad.destination;
    const float radians = quad.angleDegrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    const Vec2 centre = d.Center();
    const SDL_Color c = ToSdl(quad.color);
    SDL_Vertex vertices[4];
    const Vec2 corners[4] = {{-d.width / 2, -d.height / 2}, {d.width / 2, -d.height / 2}, {d.width / 2, d.height / 2}, {-d.width / 2, d.height / 2}};
    for (int i = 0; i < 4; ++i)
        vertices[i] = {{centre.x + corners[i].x * cs - corners[i].y * sn, centre.y + corners[i].x * sn + corners[i].y * cs}, c, {0, 0}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(_renderer, ToSdl(blend));
    SDL_RenderGeometry(_renderer, nullptr, vertices, 4, indices, 6);
}

void SdlRenderBackend::DrawMesh(const DrawList& list, const DrawCommand& command) {
    const CachedTexture* cached = TextureFor(command.texture);
    if (!cached && !command.texture.IsSolid()) return;
    SDL_Texture* texture = cached ? cached->texture : nullptr;
    _vertices.clear();
    _indices.clear();
    const auto& source = list.Vertices();
    for (std::uint32_t i = 0; i < command.vertexCount; ++i) {
        const Vertex& v = source[command.firstVertex + i];
        _vertices.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    }
    for (std::uint32_t i = 0; i < command.indexCount; ++i) _indices.push_back(static_cast<int>(list.Indices()[command.firstIndex + i]));
    const SDL_BlendMode blend = ToSdl(command.blend);
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, blend);
    }
    SDL_SetRenderDrawBlendMode(_renderer, blend);
    SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(), static_cast<int>(_indices.size()));
}

// ---- Window and pixels --------------------------------------------------------------------

Rect SdlRenderBackend::LetterboxRect() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    const float scale = std::min(static_cast<float>(width) / Screen::Width(), static_cast<float>(height) / Screen::Height());
    const float w = Screen::Width() * scale, h = Screen::Height() * scale;
    return {(static_cast<float>(width) - w) * 0.5f, (static_cast<float>(height) - h) * 0.5f, w, h};
}

void SdlRenderBackend::Present() {
    if (!_target) return;
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    const Rect box = LetterboxRect();
    const SDL_FRect dst{box.x, box.y, box.width, box.height};
    SDL_RenderCopyF(_renderer, _target, nullptr, &dst);
    SDL_RenderPresent(_renderer);
}

Result<PixelImage> SdlRenderBackend::ReadPixels() {
    SDL_SetRenderTarget(_renderer, _target);
    PixelImage image(Screen::Width(), Screen::Height());
    const SDL_Rect all{0, 0, Screen::Width(), Screen::Height()};
    if (SDL_RenderReadPixels(_renderer, &all, SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch()) != 0)
        return Result<PixelImage>::Fail(std::string("cannot read the screen: ") + SDL_GetError());
    return image;
}

Status SdlRenderBackend::SaveScreenshot(const std::filesystem::path& pngFile) {
    Result<PixelImage> pixels = ReadPixels();
    if (!pixels) return Status::Fail(pixels.Message());
    std::error_code ec;
    if (pngFile.has_parent_path()) std::filesystem::create_directories(pngFile.parent_path(), ec);
    return PngFile::Save(pixels.Value(), pngFile);
}

} // namespace engine
