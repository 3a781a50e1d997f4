#include "engine/backend/sdl/sdl_render_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

constexpr std::uint64_t kEvictAfterFrames = 600;

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

SDL_Texture* TextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

} // namespace

std::size_t SdlRenderBackend::TextKeyHash::operator()(const TextRun& run) const {
    return std::hash<std::string>()(run.utf8) ^ (static_cast<std::size_t>(run.pixelSize) * 1315423911u) ^
           (run.style == FontStyle::Bold ? 0x9e3779b9u : 0u);
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Texture* target, std::unique_ptr<SdlFonts> fonts)
    : _renderer(renderer), _target(target), _fonts(std::move(fonts)) {}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, cached] : _sprites) SDL_DestroyTexture(cached.texture);
    for (auto& [run, cached] : _texts) SDL_DestroyTexture(cached.texture);
}

const SdlRenderBackend::CachedTexture* SdlRenderBackend::TextureFor(const DrawTexture& texture) {
    if (texture.sprite) {
        auto [it, added] = _sprites.try_emplace(texture.sprite->Id());
        CachedTexture& cached = it->second;
        if (added) {
            const PixelImage& image = texture.sprite->Image();
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(image.Data()), image.Width(), image.Height(), 32,
                                                                      image.Pitch(), SDL_PIXELFORMAT_RGBA32);
            cached.texture = surface ? TextureFromSurface(_renderer, surface) : nullptr;
            SDL_FreeSurface(surface);
            cached.width = image.Width();
            cached.height = image.Height();
            cached.sprite = texture.sprite;
        }
        cached.lastFrame = _frame;
        return cached.texture ? &cached : nullptr;
    }
    if (texture.text) {
        auto [it, added] = _texts.try_emplace(*texture.text);
        CachedTexture& cached = it->second;
        if (added) {
            if (SDL_Surface* surface = _fonts->Rasterise(*texture.text)) {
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
        DrawCommandMesh(list, command);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    Evict();
}

void SdlRenderBackend::DrawCommandMesh(const DrawList& list, const DrawCommand& command) {
    const CachedTexture* cached = TextureFor(command.texture);
    if (!cached && !command.texture.IsSolid()) return;
    SDL_Texture* texture = cached ? cached->texture : nullptr;

    if (const auto quad = list.AsSimpleQuad(command)) {
        const SDL_Color c = ToSdl(quad->color);
        if (c.a == 0) return;
        const SDL_FRect dst{quad->destination.x, quad->destination.y, quad->destination.width, quad->destination.height};
        if (!texture && quad->angleDegrees == 0) {
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(_renderer, &dst);
            return;
        }
        if (texture) {
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            const Rect& uv = quad->sourceUv;
            const SDL_Rect src{static_cast<int>(std::lround(uv.x * static_cast<float>(cached->width))),
                               static_cast<int>(std::lround(uv.y * static_cast<float>(cached->height))),
                               std::max(1, static_cast<int>(std::lround(uv.width * static_cast<float>(cached->width)))),
                               std::max(1, static_cast<int>(std::lround(uv.height * static_cast<float>(cached->height))))};
            const int flip = (quad->flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad->flipY ? SDL_FLIP_VERTICAL : 0);
            if (quad->angleDegrees == 0 && flip == 0) SDL_RenderCopyF(_renderer, texture, &src, &dst);
            else SDL_RenderCopyExF(_renderer, texture, &src, &dst, quad->angleDegrees, nullptr, static_cast<SDL_RendererFlip>(flip));
            return;
        }
    }

    // The general path: triangles with per-vertex colour.
    static thread_local std::vector<SDL_Vertex> vertices;
    static thread_local std::vector<int> indices;
    vertices.clear();
    indices.clear();
    const auto& source = list.Vertices();
    for (std::uint32_t i = 0; i < command.vertexCount; ++i) {
        const Vertex& v = source[command.firstVertex + i];
        vertices.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    }
    for (std::uint32_t i = 0; i < command.indexCount; ++i) indices.push_back(static_cast<int>(list.Indices()[command.firstIndex + i]));
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderBackend::Evict() {
    if (_frame % 60 != 0) return;
    for (auto it = _sprites.begin(); it != _sprites.end();) {
        if (it->second.sprite.expired() || _frame - it->second.lastFrame > kEvictAfterFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = _sprites.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _texts.begin(); it != _texts.end();) {
        if (_frame - it->second.lastFrame > kEvictAfterFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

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
    PixelImage& image = pixels.Value();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.Data(), image.Width(), image.Height(), 32, image.Pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!surface) return Status::Fail(std::string("cannot save a screenshot: ") + SDL_GetError());
    const int saved = IMG_SavePNG(surface, pngFile.string().c_str());
    SDL_FreeSurface(surface);
    if (saved != 0) return Status::Fail("cannot write \"" + pngFile.string() + "\": " + IMG_GetError());
    return Status::Ok();
}

} // namespace engine
