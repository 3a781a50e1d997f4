#include "engine/backend/sdl/sdl_render_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/backend/sdl/png_file.h"
#include "engine/backend/sdl/sdl_surface.h"
#include "engine/core/log.h"
#include "engine/render/pixel_blitter.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

constexpr std::uint64_t kEvictAfterFrames = 600;
constexpr std::uint64_t kEvictEveryFrames = 60;
// Past this many text textures, those not drawn in the last second go at once (colour tweens
// on texts make a texture per frame).
constexpr std::size_t kMostTextTextures = 2048;
constexpr int kMostScaledVariants = 8;
// A sprite that was changing size gets a scaled copy once a size held this long (at rest).
constexpr std::uint64_t kFramesHeldBeforeCopy = 10;
constexpr int kLargestScaledSide = 4096;
// Sprites drawn at another size this small are looked at whole first: one of one colour is a fill.
constexpr float kLargestSurveyedForFill = 64 * 64;
constexpr std::uint32_t kWhite = 0xFFFFFF;
// Meshes cached as pictures: interface meshes are small; a cache entry is a texture.
constexpr std::uint32_t kMostCachedMeshVertices = 64;
constexpr std::size_t kMostCachedMeshes = 256;
// Pictures made in one frame at most, and their pixels past the first: a screen full of new
// panels, or a large window, spreads them over frames.
constexpr std::size_t kMostMeshPicturesPerFrame = 6;
constexpr long long kMostPicturePixelsPerFrame = 200'000;
// Opaque commands smaller than this are not looked for as covers of what is drawn before them.
constexpr long long kSmallestOccluder = 20'000;
// A picture's quad larger than a frame's budget is painted in a frame that drew again at most
// this share of the screen.
constexpr double kPaintWhenRedrawnShare = 0.25;

SDL_BlendMode ToSdl(BlendMode mode) { return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
std::uint32_t Rgb(SDL_Color c) { return static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b; }

// `readable`: an ARGB streaming texture, whose pixels the software renderer hands out when it is
// locked, so our own copies read the texture itself rather than a second copy of its pixels.
SDL_Texture* TextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface, bool readable) {
    SDL_Texture* texture = nullptr;
    if (!readable) {
        texture = SDL_CreateTextureFromSurface(renderer, surface);
    } else if (SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888 ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
        if (texture && SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch) != 0) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
        if (argb != surface) SDL_FreeSurface(argb);
    }
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// Notes whether an ARGB surface is opaque or of one colour.
template <typename Cached>
void Survey(const SDL_Surface* argb, Cached& cached) {
    const auto* first = static_cast<const std::uint32_t*>(argb->pixels);
    const std::uint32_t colour = argb->w > 0 && argb->h > 0 ? first[0] : 0;
    bool opaque = true, uniform = true;
    for (int y = 0; y < argb->h && (opaque || uniform); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            opaque = opaque && (row[x] >> 24) == 0xFF;
            uniform = uniform && row[x] == colour;
        }
    }
    cached.opaque = opaque;
    cached.uniform = uniform;
    cached.colour = colour;
}

// A texture in the screen's own pixel format, so the software renderer's copies need no
// conversion; `cached` learns its size and what its pixels are.
template <typename Cached>
SDL_Texture* ScreenTexture(SDL_Renderer* renderer, SDL_Surface* surface, Cached& cached, bool readable) {
    SDL_Surface* argb = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (!argb) return nullptr;
    Survey(argb, cached);
    cached.width = argb->w;
    cached.height = argb->h;
    SDL_Texture* texture = TextureFromSurface(renderer, argb, readable);
    SDL_FreeSurface(argb);
    return texture;
}

// `a` times `b` over 255, rounded (the renderer's colour modulation).
std::uint8_t Times(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t p = a * b + 128;
    return static_cast<std::uint8_t>((p + (p >> 8)) >> 8);
}

int Round(float v) { return static_cast<int>(std::lround(v)); }

// An ARGB colour modulated by `c`.
SDL_Color Tinted(std::uint32_t p, SDL_Color c) { return {Times(p >> 16 & 0xFF, c.r), Times(p >> 8 & 0xFF, c.g), Times(p & 0xFF, c.b), Times(p >> 24, c.a)}; }

// The whole pixels inside `r`, a pixel in from each side: whatever way it is rounded when drawn,
// a rectangle covers these.
PixelRect Inside(const Rect& r) {
    return {static_cast<int>(std::ceil(r.x)) + 1, static_cast<int>(std::ceil(r.y)) + 1, static_cast<int>(std::floor(r.x + r.width)) - 1,
            static_cast<int>(std::floor(r.y + r.height)) - 1};
}

} // namespace

std::size_t SdlRenderBackend::TextKeyHash::operator()(const TextKey& key) const {
    return std::hash<std::string>()(key.run.utf8) ^ (static_cast<std::size_t>(key.run.pixelSize) * 1315423911u) ^
           (key.run.style == FontStyle::Bold ? 0x9e3779b9u : 0u) ^ (static_cast<std::size_t>(key.rgb) << 20);
}

std::size_t SdlRenderBackend::ScaledKeyHash::operator()(const ScaledKey& key) const {
    return std::hash<std::uint64_t>()(key.sprite) ^ (static_cast<std::size_t>(key.width) << 16) ^ static_cast<std::size_t>(key.height);
}

std::size_t SdlRenderBackend::MeshKeyHash::operator()(const MeshKey& key) const {
    std::size_t h = 1469598103934665603ull;
    for (std::uint32_t w : key.words) h = (h ^ w) * 1099511628211ull;
    return h;
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Texture* target, std::unique_ptr<SdlFonts> fonts, SDL_Surface* screen)
    : _renderer(renderer), _target(target), _fonts(std::move(fonts)),
      _screen(!target && screen && screen->format->format == SDL_PIXELFORMAT_ARGB8888 ? screen : nullptr),
      _tracker(Screen::Width(), Screen::Height()) {
    SDL_RendererInfo info{};
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, cached] : _sprites) SDL_DestroyTexture(cached.texture);
    for (auto& [key, cached] : _scaled) SDL_DestroyTexture(cached.texture);
    for (auto& [key, cached] : _texts) SDL_DestroyTexture(cached.texture);
    for (auto& [key, cached] : _meshes) SDL_DestroyTexture(cached.texture);
}

// ---- Texture caches -----------------------------------------------------------------------

const SdlRenderBackend::CachedTexture* SdlRenderBackend::TextureFor(const DrawTexture& texture, std::uint32_t textRgb) {
    if (texture.sprite) {
        auto [it, added] = _sprites.try_emplace(texture.sprite->Id());
        CachedTexture& cached = it->second;
        if (added) {
            texture.sprite->ReadPixels([&](const PixelImage& pixels) {
                if (!pixels.HasPixels()) return; // kept without pixels: nothing to draw
                SDL_Surface* surface = SdlSurface::Wrap(pixels);
                cached.texture = ScreenTexture(_renderer, surface, cached, _screen != nullptr);
                SDL_FreeSurface(surface);
            });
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
                cached.texture = TextureFromSurface(_renderer, surface, _screen != nullptr);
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

std::optional<std::uint32_t> SdlRenderBackend::OneColour(const SpritePtr& sprite) {
    auto [it, added] = _oneColour.try_emplace(sprite->Id());
    it->second.lastFrame = _frame;
    if (added)
        sprite->ReadPixels([&](const PixelImage& pixels) {
            if (!pixels.HasPixels() || pixels.Width() == 0 || pixels.Height() == 0) return;
            const Rgba8 first = pixels.At(0, 0);
            for (int y = 0; y < pixels.Height(); ++y)
                for (int x = 0; x < pixels.Width(); ++x)
                    if (!(pixels.At(x, y) == first)) return;
            it->second.colour = static_cast<std::uint32_t>(first.a) << 24 | static_cast<std::uint32_t>(first.r) << 16 | static_cast<std::uint32_t>(first.g) << 8 | first.b;
        });
    return it->second.colour;
}

const SdlRenderBackend::CachedTexture* SdlRenderBackend::ScaledTextureFor(const SpritePtr& sprite, int width, int height) {
    const ScaledKey key{sprite->Id(), width, height};
    if (auto it = _scaled.find(key); it != _scaled.end()) {
        it->second.lastFrame = _frame;
        // Every command drawing it changes with it, not only the one it was made for.
        _picturedNow = _picturedNow || it->second.madeFrame == _frame;
        return it->second.texture ? &it->second : nullptr;
    }
    if (width <= 0 || height <= 0 || width > kLargestScaledSide || height > kLargestScaledSide) return nullptr;
    if (WritesPixels()) {
        // A sprite that had another new size in the frame before is changing size (a popup
        // growing, overshooting): stretched while drawing until a size holds for a while. A
        // first size is copied at once. Copies are made while looking up only.
        FrameRun& run = _scaledSeen[key];
        if (run.last == 0 || run.last + 1 < _frame) run.first = _frame;
        run.last = _frame;
        const bool held = _frame - run.first >= kFramesHeldBeforeCopy;
        const auto last = _newSizeFrame.find(sprite->Id());
        const bool changing = last != _newSizeFrame.end() && last->second + 1 == _frame;
        _newSizeFrame[sprite->Id()] = _frame;
        if (_drawing || (changing && !held)) return nullptr;
        _scaledSeen.erase(key);
    }
    int& variants = _scaledVariants[sprite->Id()];
    if (variants >= kMostScaledVariants) return nullptr; // a size that keeps changing: scale while drawing
    ++variants;
    CachedTexture& cached = _scaled[key];
    cached.width = width;
    cached.height = height;
    cached.lastFrame = _frame;
    cached.madeFrame = _frame;
    _picturedNow = true;
    cached.sprite = sprite;
    sprite->ReadPixels([&](const PixelImage& pixels) {
        if (!pixels.HasPixels()) return;
        SDL_Surface* source = SdlSurface::Wrap(pixels);
        SDL_Surface* argb = source ? SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (argb && scaled && SDL_SoftStretchLinear(argb, nullptr, scaled, nullptr) == 0) {
            Survey(scaled, cached);
            cached.texture = TextureFromSurface(_renderer, scaled, _screen != nullptr);
        }
        SDL_FreeSurface(scaled);
        SDL_FreeSurface(argb);
        SDL_FreeSurface(source);
    });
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
        // Its own sprite's life, not a full-size texture's: a sprite drawn only scaled has none.
        if (it->second.sprite.expired() || stale(it->second, kEvictAfterFrames)) {
            SDL_DestroyTexture(it->second.texture);
            if (--_scaledVariants[it->first.sprite] <= 0) _scaledVariants.erase(it->first.sprite);
            it = _scaled.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (stale(it->second, kEvictAfterFrames) || _sprites.count(it->first.words[0] | std::uint64_t{it->first.words[1]} << 32) == 0) {
            SDL_DestroyTexture(it->second.texture);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(_meshesSeen, [&](const auto& entry) { return _frame - entry.second > kEvictEveryFrames; });
    std::erase_if(_clearCounts, [&](const auto& entry) { return _sprites.count(entry.first) == 0; });
    std::erase_if(_scaledSeen, [&](const auto& entry) { return _frame - entry.second.last > kEvictEveryFrames; });
    std::erase_if(_newSizeFrame, [&](const auto& entry) { return _frame - entry.second > kEvictEveryFrames; });
    std::erase_if(_oneColour, [&](const auto& entry) { return _frame - entry.second.lastFrame > kEvictAfterFrames; });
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

void SdlRenderBackend::SetClip(const std::optional<Rect>& clip, const std::optional<PixelRect>& area) {
    _clip = area;
    if (clip) {
        const PixelRect whole{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
                              static_cast<int>(std::ceil(clip->x + clip->width)), static_cast<int>(std::ceil(clip->y + clip->height))};
        _clip = area ? area->Intersect(whole) : whole;
    }
    if (!_clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const SDL_Rect r{_clip->x0, _clip->y0, std::max(0, _clip->x1 - _clip->x0), std::max(0, _clip->y1 - _clip->y0)};
    SDL_RenderSetClipRect(_renderer, &r);
}

bool SdlRenderBackend::CoversScreen(const DrawList& list, const DrawCommand& command) {
    const auto width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    if (command.clip && (command.clip->x > 0 || command.clip->y > 0 || command.clip->x + command.clip->width < width ||
                         command.clip->y + command.clip->height < height))
        return false;
    if (command.kind == DrawCommand::Kind::Clear) return true;
    if (command.blend != BlendMode::Alpha || command.texture.text) return false;
    const auto quad = list.AsSimpleQuad(command);
    if (!quad || quad->angleDegrees != 0 || ToSdl(quad->color).a != 255) return false;
    const Rect& d = quad->destination;
    constexpr float kHalfPixel = 0.5f;
    if (d.x > kHalfPixel || d.y > kHalfPixel || d.x + d.width < width - kHalfPixel || d.y + d.height < height - kHalfPixel) return false;
    if (command.texture.IsSolid()) return true;
    const CachedTexture* cached = TextureFor(command.texture);
    return cached && cached->opaque;
}

void SdlRenderBackend::Render(const DrawList& list) {
    ++_frame;
    _picturedThisFrame = 0;
    _picturedPixels = 0;
    // Before the lookups, so a picture finished in an earlier frame is drawn from this one on.
    KeepPaintedPictures();
    SDL_SetRenderTarget(_renderer, _target);
    const auto& commands = list.Commands();
    // What lies under the last opaque layer over the whole screen is never seen. A frame painted
    // from such a layer does not depend on the last one, so it may be drawn in parts.
    std::optional<std::size_t> cover;
    for (std::size_t i = commands.size(); i-- > 0;)
        if (CoversScreen(list, commands[i])) {
            cover = i;
            break;
        }
    const std::size_t first = _shortcuts && cover ? *cover : 0;
    // Tracked the same way when every frame is drawn whole: what the backend makes in a frame
    // depends on how much of the list changed, never on how it is drawn.
    if (!cover) _tracker.Invalidate();
    const DamageTracker::Damage& damage = _tracker.Track(list);
    const std::vector<PixelRect>& bounds = _tracker.Bounds();
    // Every command looks up (makes, keeps fresh) its textures and pictures in order, drawn or
    // not, so what it draws depends on the lists so far, not on which areas were drawn again. A
    // mesh drawn from its new picture from now on is drawn again whole.
    // The renderer's scaled and turned copies (and triangles, which it may draw as copies) sample
    // other texels when clipped: an area cutting one grows to hold it.
    _drawing = false;
    _drawnWhole.clear();
    _occluders.clear();
    _unsafe.assign(commands.size(), false);
    for (std::size_t i = first; i < commands.size(); ++i) {
        _picturedNow = _clipUnsafe = false;
        _opaqueNow = {};
        Draw(list, commands[i]);
        if (_picturedNow) _tracker.AddDirty(bounds[i]);
        if (_clipUnsafe) _drawnWhole.push_back(i);
        _unsafe[i] = _clipUnsafe;
        if (const PixelRect opaque = OnScreen(commands[i].clip, _opaqueNow); opaque.Area() >= kSmallestOccluder) _occluders.push_back({i, opaque});
    }
    _tracker.DrawWhole(_drawnWhole);
    _drawing = true;
    if (damage.whole || !_partial) {
        for (std::size_t i = first; i < commands.size(); ++i) DrawVisible(list, i, std::nullopt);
    } else {
        for (const PixelRect& area : damage.areas)
            for (std::size_t i = first; i < commands.size(); ++i)
                if (bounds[i].Meets(area)) DrawVisible(list, i, area);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clip.reset();
    PaintPictures(!damage.whole && RedrawnShare(damage) <= kPaintWhenRedrawnShare);
    Evict();
}

void SdlRenderBackend::Prepare(const DrawList& list) {
    // Look-up passes, each a frame of its own: a mesh seen in one is pictured in the next, a few
    // a pass (on the software screen painted and kept at once), so passes repeat while they
    // still picture meshes.
    constexpr int kMostPasses = 8, kMostPaintRounds = 64;
    SDL_SetRenderTarget(_renderer, _target);
    _drawing = false;
    for (int pass = 0; pass < kMostPasses; ++pass) {
        ++_frame;
        _picturedThisFrame = 0;
        _picturedPixels = 0;
        for (const DrawCommand& command : list.Commands()) Draw(list, command);
        const bool pictured = _picturedThisFrame > 0 || !_paintings.empty();
        for (int round = 0; round < kMostPaintRounds && !_paintings.empty(); ++round) {
            PaintPictures(true); // a load has no frame to keep short
            KeepPaintedPictures();
        }
        if (pass > 0 && !pictured) break;
    }
    // What is drawn from copies and pictures made here may look other than the last frame drawn
    // showed it, and no command knows it was made for it: the next draw is whole.
    _tracker.Invalidate();
}

PixelRect SdlRenderBackend::OnScreen(const std::optional<Rect>& clip, const PixelRect& area) const {
    PixelRect cut = area.Intersect(_tracker.Screen());
    if (clip)
        cut = cut.Intersect({static_cast<int>(std::ceil(clip->x)), static_cast<int>(std::ceil(clip->y)), static_cast<int>(std::floor(clip->x + clip->width)),
                             static_cast<int>(std::floor(clip->y + clip->height))});
    return cut.IsEmpty() ? PixelRect{} : cut;
}

void SdlRenderBackend::DrawVisible(const DrawList& list, std::size_t i, const std::optional<PixelRect>& area) {
    const DrawCommand& command = list.Commands()[i];
    const PixelRect region = area ? _tracker.Bounds()[i].Intersect(*area) : _tracker.Bounds()[i];
    // An opaque command drawn later covers this one, wholly or in part.
    const PixelRect* over = nullptr;
    for (const Occluder& occluder : _occluders) {
        if (occluder.command <= i || !occluder.area.Meets(region)) continue;
        if (occluder.area.Intersect(region) == region) return;
        if (!over || occluder.area.Area() > over->Area()) over = &occluder.area;
    }
    if (!over || _unsafe[i]) {
        SetClip(command.clip, area);
        return Draw(list, command);
    }
    // What the cover leaves: the bands above and below it, and beside it in between.
    const PixelRect c = over->Intersect(region);
    for (const PixelRect& part : {PixelRect{region.x0, region.y0, region.x1, c.y0}, PixelRect{region.x0, c.y1, region.x1, region.y1},
                                  PixelRect{region.x0, c.y0, c.x0, c.y1}, PixelRect{c.x1, c.y0, region.x1, c.y1}})
        if (!part.IsEmpty()) {
            SetClip(command.clip, part);
            Draw(list, command);
        }
}

double SdlRenderBackend::RedrawnShare(const DamageTracker::Damage& damage) const {
    long long pixels = 0;
    for (const PixelRect& area : damage.areas) pixels += area.Area();
    return static_cast<double>(pixels) / static_cast<double>(_tracker.Screen().Area());
}

void SdlRenderBackend::Draw(const DrawList& list, const DrawCommand& command) {
    if (command.kind == DrawCommand::Kind::Clear) {
        if (!_drawing) return;
        const SDL_Color c = ToSdl(command.clearColor);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(_renderer, nullptr);
        return;
    }
    if (const auto quad = list.AsSimpleQuad(command)) DrawQuad(command.texture, *quad, command.blend);
    else DrawMesh(list, command);
}

void SdlRenderBackend::DrawQuad(const DrawTexture& texture, const SimpleQuad& quad, BlendMode mode) {
    const SDL_BlendMode blend = ToSdl(mode);
    SDL_Color c = ToSdl(quad.color);
    if (c.a == 0) return;
    const SDL_FRect dst{quad.destination.x, quad.destination.y, quad.destination.width, quad.destination.height};
    if (texture.IsSolid()) {
        if (!_drawing) {
            if (mode == BlendMode::Alpha && c.a == 255 && quad.angleDegrees == 0) _opaqueNow = Inside(quad.destination);
            return;
        }
        if (quad.angleDegrees != 0) return DrawSolidTurned(quad, mode);
        return Fill(quad.destination, c, mode);
    }
    const Rect& uv = quad.sourceUv;
    const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    // The software renderer draws a sprite at another size from a copy scaled once; the
    // picture at its own size is then never made (it would be a second copy kept for nothing).
    const bool oneToOne = _software && texture.sprite && quad.angleDegrees == 0 && flip == 0 && uv.width > 0 && uv.height > 0;
    const int width = oneToOne ? Round(quad.destination.width / uv.width) : 0;
    const int height = oneToOne ? Round(quad.destination.height / uv.height) : 0;
    const bool scales = oneToOne && (width != Round(texture.sprite->PixelSize().x) || height != Round(texture.sprite->PixelSize().y));
    // A small picture of one colour (a dimmer's) stretched is a fill: no scaled copy of it.
    const bool small = scales && texture.sprite->PixelSize().x * texture.sprite->PixelSize().y <= kLargestSurveyedForFill;
    if (const std::optional<std::uint32_t> one = small && _shortcuts ? OneColour(texture.sprite) : std::nullopt) {
        const SDL_Color tinted = Tinted(*one, c);
        if (_drawing) return Fill(quad.destination, tinted, mode);
        if (mode == BlendMode::Alpha && tinted.a == 255) _opaqueNow = Inside(quad.destination);
        return;
    }
    const CachedTexture* scaledCopy = scales ? ScaledTextureFor(texture.sprite, width, height) : nullptr;
    // Texts come rasterised in their colour, so only their alpha modulates.
    const CachedTexture* cached = scaledCopy ? scaledCopy : TextureFor(texture, texture.text ? Rgb(c) : kWhite);
    if (!cached) return;
    const SDL_Rect src{Round(uv.x * static_cast<float>(cached->width)), Round(uv.y * static_cast<float>(cached->height)),
                       std::max(1, Round(uv.width * static_cast<float>(cached->width))), std::max(1, Round(uv.height * static_cast<float>(cached->height)))};
    // Within a hundredth of a pixel of the texture's own size: copied one to one (the renderer
    // would cut 85.9999 to 85 and scale).
    const bool atItsSize = quad.angleDegrees == 0 && flip == 0 && std::abs(dst.w - static_cast<float>(src.w)) <= 0.01f &&
                           std::abs(dst.h - static_cast<float>(src.h)) <= 0.01f;
    // Stretched by our own copy (clipped, it samples as drawn whole).
    const bool stretches = !atItsSize && quad.angleDegrees == 0 && flip == 0 && mode == BlendMode::Alpha && WritesPixels() && src.x >= 0 &&
                           src.y >= 0 && src.x + src.w <= cached->width && src.y + src.h <= cached->height;
    if (!_drawing) {
        const bool copied = (_shortcuts && cached->uniform && quad.angleDegrees == 0) || (oneToOne && (!scales || scaledCopy)) || atItsSize || stretches;
        _clipUnsafe = !copied;
        const bool opaque = (_shortcuts && cached->uniform && cached->colour >> 24 == 0xFF) || ((copied || stretches) && cached->opaque);
        if (WritesPixels() && opaque && mode == BlendMode::Alpha && c.a == 255 && quad.angleDegrees == 0 && flip == 0) _opaqueNow = Inside(quad.destination);
        return;
    }
    if (texture.text) c.r = c.g = c.b = 255;
    if (_shortcuts && cached->uniform && quad.angleDegrees == 0) {
        // A picture of one colour, however it is cut or stretched, is a fill of that colour.
        return Fill(quad.destination, Tinted(cached->colour, c), mode);
    }
    if (oneToOne) {
        // Pre-scaled so the blit is one to one; the texture window scales with it.
        if (const CachedTexture* scaled = scales ? scaledCopy : cached) {
            const SDL_Rect window{Round(uv.x * static_cast<float>(width)), Round(uv.y * static_cast<float>(height)),
                                  std::max(1, Round(uv.width * static_cast<float>(width))), std::max(1, Round(uv.height * static_cast<float>(height)))};
            const SDL_Rect whole{Round(dst.x), Round(dst.y), window.w, window.h};
            SDL_SetTextureColorMod(scaled->texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(scaled->texture, c.a);
            const bool covers = Covers(*scaled, c, mode);
            if (!covers && mode == BlendMode::Alpha && BlendDirect(*scaled, window, whole.x, whole.y, c)) return;
            SDL_SetTextureBlendMode(scaled->texture, covers ? SDL_BLENDMODE_NONE : blend);
            SDL_RenderCopy(_renderer, scaled->texture, &window, &whole);
            return;
        }
    }
    const SDL_Rect at{Round(dst.x), Round(dst.y), src.w, src.h};
    const bool covers = Covers(*cached, c, mode) && quad.angleDegrees == 0;
    if (atItsSize && !covers && mode == BlendMode::Alpha && BlendDirect(*cached, src, at.x, at.y, c)) return;
    if (stretches) {
        _stretches.assign({Stretch{{src.x, src.y, src.x + src.w, src.y + src.h}, {Round(dst.x), Round(dst.y), Round(dst.x + dst.w), Round(dst.y + dst.h)}}});
        if (StretchDirect(*cached, _stretches, c)) return;
    }
    SDL_SetTextureColorMod(cached->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(cached->texture, c.a);
    SDL_SetTextureBlendMode(cached->texture, covers ? SDL_BLENDMODE_NONE : blend);
    if (atItsSize) SDL_RenderCopy(_renderer, cached->texture, &src, &at);
    else if (quad.angleDegrees == 0 && flip == 0) SDL_RenderCopyF(_renderer, cached->texture, &src, &dst);
    else SDL_RenderCopyExF(_renderer, cached->texture, &src, &dst, quad.angleDegrees, nullptr, static_cast<SDL_RendererFlip>(flip));
}

bool SdlRenderBackend::Covers(const CachedTexture& cached, const SDL_Color& colour, BlendMode blend) const {
    return _shortcuts && blend == BlendMode::Alpha && cached.opaque && colour.a == 255;
}

void SdlRenderBackend::Fill(const Rect& area, SDL_Color c, BlendMode mode) {
    if (c.a == 0 && mode == BlendMode::Alpha) return;
    const bool covers = _shortcuts && mode == BlendMode::Alpha && c.a == 255;
    if (_shortcuts && _screen && mode == BlendMode::Alpha && !covers) {
        // The renderer's own rounding of a float rectangle: truncated, at least a pixel.
        const SDL_Rect whole{static_cast<int>(area.x), static_cast<int>(area.y), std::max(1, static_cast<int>(area.width)),
                             std::max(1, static_cast<int>(area.height))};
        return FillTranslucent(whole, c);
    }
    SDL_SetRenderDrawBlendMode(_renderer, covers ? SDL_BLENDMODE_NONE : ToSdl(mode));
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    const SDL_FRect dst{area.x, area.y, area.width, area.height};
    SDL_RenderFillRectF(_renderer, &dst);
}

PixelRect SdlRenderBackend::ScreenClip() const {
    const PixelRect screen{0, 0, _screen->w, _screen->h};
    return _clip ? screen.Intersect(*_clip) : screen;
}

template <typename WriteFn>
bool SdlRenderBackend::WriteFromTexels(const CachedTexture& cached, WriteFn write) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(cached.texture, nullptr, &pixels, &pitch) != 0) return false; // not a readable texture
    SDL_RenderFlush(_renderer); // what the renderer queued lies below
    write(ArgbSource{static_cast<const std::uint32_t*>(pixels), pitch, cached.width, cached.height},
          ArgbTarget{static_cast<std::uint32_t*>(_screen->pixels), _screen->pitch, _screen->w, _screen->h});
    SDL_UnlockTexture(cached.texture);
    return true;
}

bool SdlRenderBackend::BlendDirect(const CachedTexture& cached, const SDL_Rect& window, int x, int y, SDL_Color c) {
    // A window outside the texture is cut and scaled by the renderer: left to it.
    if (!_shortcuts || !_screen || !_software || window.x < 0 || window.y < 0 || window.w <= 0 || window.h <= 0 ||
        window.x + window.w > cached.width || window.y + window.h > cached.height)
        return false;
    return WriteFromTexels(cached, [&](const ArgbSource& source, const ArgbTarget& target) {
        const BlitRows rows = PixelBlitter::Cut(source, {window.x, window.y, window.x + window.w, window.y + window.h}, target, x, y, ScreenClip());
        if (rows.width > 0) PixelBlitter::BlendOver(rows, static_cast<std::uint32_t>(c.a) << 24 | Rgb(c));
    });
}

bool SdlRenderBackend::StretchDirect(const CachedTexture& cached, const std::vector<Stretch>& stretches, SDL_Color c) {
    return WriteFromTexels(cached, [&](const ArgbSource& source, const ArgbTarget& target) {
        const std::uint32_t modulation = static_cast<std::uint32_t>(c.a) << 24 | Rgb(c);
        for (const Stretch& stretch : stretches) PixelBlitter::BlendScaled(source, stretch, target, ScreenClip(), modulation);
    });
}


PixelRect SdlRenderBackend::OpaqueStretch(const CachedTexture& cached, std::uint64_t sprite) {
    if (_vertices.front().color.a != 255) return {};
    auto [it, added] = _clearCounts.try_emplace(sprite);
    std::vector<std::uint32_t>& counts = it->second;
    const std::size_t w = static_cast<std::size_t>(cached.width) + 1;
    if (added) {
        // Texels short of full alpha above and left of each corner, summed.
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(cached.texture, nullptr, &pixels, &pitch) != 0) return {};
        counts.assign(w * (static_cast<std::size_t>(cached.height) + 1), 0);
        for (int y = 0; y < cached.height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
            std::uint32_t run = 0;
            for (int x = 0; x < cached.width; ++x) {
                run += row[x] >> 24 != 0xFF;
                counts[(static_cast<std::size_t>(y) + 1) * w + static_cast<std::size_t>(x) + 1] = counts[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x) + 1] + run;
            }
        }
        SDL_UnlockTexture(cached.texture);
    }
    if (counts.empty()) return {};
    const auto at = [&](int x, int y) { return counts[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)]; };
    PixelRect largest;
    for (const Stretch& s : _stretches) {
        const PixelRect& t = s.window;
        if (at(t.x1, t.y1) + at(t.x0, t.y0) - at(t.x0, t.y1) - at(t.x1, t.y0) != 0) continue;
        // Two pixels in: the renderer's smooth sampling mixes in the texels around the window.
        const PixelRect inner{s.onto.x0 + 2, s.onto.y0 + 2, s.onto.x1 - 2, s.onto.y1 - 2};
        if (inner.Area() > largest.Area()) largest = inner;
    }
    return largest;
}

bool SdlRenderBackend::MeshAsStretches(const CachedTexture& cached) {
    _stretches.clear();
    if (_indices.size() % 6 != 0 || _vertices.empty()) return false;
    const SDL_Color colour = _vertices.front().color;
    for (const SDL_Vertex& v : _vertices)
        if (v.color.r != colour.r || v.color.g != colour.g || v.color.b != colour.b || v.color.a != colour.a) return false;
    for (std::size_t q = 0; q < _indices.size(); q += 6) {
        const int* corner = &_indices[q];
        for (int k = 0; k < 6; ++k)
            if (corner[k] < 0 || static_cast<std::size_t>(corner[k]) >= _vertices.size()) return false;
        float x0 = _vertices[static_cast<std::size_t>(corner[0])].position.x, y0 = _vertices[static_cast<std::size_t>(corner[0])].position.y;
        float x1 = x0, y1 = y0;
        for (int k = 1; k < 6; ++k) {
            const SDL_FPoint& p = _vertices[static_cast<std::size_t>(corner[k])].position;
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        // Each triangle holds three of the rectangle's corners (bit 0: right, bit 1: bottom) with
        // the texture's corners on them; the two leave out opposite corners.
        float u[2] = {-1, -1}, v[2] = {-1, -1};
        int missing[2] = {0, 0};
        for (int t = 0; t < 2; ++t) {
            int corners = 0;
            for (int k = 0; k < 3; ++k) {
                const SDL_Vertex& p = _vertices[static_cast<std::size_t>(corner[t * 3 + k])];
                const bool left = p.position.x == x0, right = p.position.x == x1, top = p.position.y == y0, bottom = p.position.y == y1;
                if (!(left || right) || !(top || bottom)) return false;
                const int side = right ? 1 : 0, end = bottom ? 1 : 0;
                if ((u[side] >= 0 && u[side] != p.tex_coord.x) || (v[end] >= 0 && v[end] != p.tex_coord.y)) return false;
                u[side] = p.tex_coord.x;
                v[end] = p.tex_coord.y;
                corners |= 1 << (side | end << 1);
            }
            if (__builtin_popcount(static_cast<unsigned>(corners)) != 3) return false;
            missing[t] = __builtin_ctz(~static_cast<unsigned>(corners) & 0xF);
        }
        if ((missing[0] ^ missing[1]) != 3 || u[0] > u[1] || v[0] > v[1]) return false; // not the whole rectangle, or mirrored
        const PixelRect onto{Round(x0), Round(y0), Round(x1), Round(y1)};
        if (onto.IsEmpty()) continue;
        const auto w = static_cast<float>(cached.width), h = static_cast<float>(cached.height);
        PixelRect window{Round(u[0] * w), Round(v[0] * h), Round(u[1] * w), Round(v[1] * h)};
        window.x1 = std::max(window.x1, window.x0 + 1); // a stretched line of texels
        window.y1 = std::max(window.y1, window.y0 + 1);
        if (window.x0 < 0 || window.y0 < 0 || window.x1 > cached.width || window.y1 > cached.height) return false;
        _stretches.push_back({window, onto});
    }
    return true;
}

void SdlRenderBackend::FillTranslucent(const SDL_Rect& area, SDL_Color c) {
    const PixelRect clip = ScreenClip();
    SDL_Rect bounds{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
    SDL_Rect cut;
    if (!SDL_IntersectRect(&area, &bounds, &cut)) return;
    SDL_RenderFlush(_renderer); // what the renderer queued lies below
    auto* corner = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(_screen->pixels) + cut.y * _screen->pitch) + cut.x;
    PixelBlitter::FillOver({corner, _screen->pitch, cut.w, cut.h}, static_cast<std::uint32_t>(c.a) << 24 | Rgb(c));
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
    // Rectangles (a sliced window) may be stretched by our own copies; the look-up also learns
    // what of them is opaque. Drawing looks at them only when there is no picture.
    const bool mayStretch = cached && command.blend == BlendMode::Alpha && WritesPixels();
    bool rectangles = !_drawing && mayStretch && MeshAsStretches(*cached);
    if (rectangles && command.texture.sprite) _opaqueNow = OpaqueStretch(*cached, command.texture.sprite->Id());
    if (cached && command.texture.sprite && DrawCachedMesh(*cached, command)) return;
    rectangles = rectangles || (_drawing && mayStretch && MeshAsStretches(*cached));
    if (rectangles && (!_drawing || StretchDirect(*cached, _stretches, _vertices.front().color))) return;
    if (!_drawing) {
        // The renderer draws rectangles among the triangles as (scaled) copies.
        _clipUnsafe = true;
        return;
    }
    const SDL_BlendMode blend = ToSdl(command.blend);
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, blend);
    }
    SDL_SetRenderDrawBlendMode(_renderer, blend);
    SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(), static_cast<int>(_indices.size()));
}

bool SdlRenderBackend::DrawCachedMesh(const CachedTexture& source, const DrawCommand& command) {
    if (!_shortcuts || !_software || command.blend != BlendMode::Alpha || _vertices.size() > kMostCachedMeshVertices) return false;
    const SDL_Color colour = _vertices.front().color;
    float minX = _vertices.front().position.x, minY = _vertices.front().position.y, maxX = minX, maxY = minY;
    for (const SDL_Vertex& v : _vertices) {
        if (v.color.r != colour.r || v.color.g != colour.g || v.color.b != colour.b || v.color.a != colour.a) return false;
        minX = std::min(minX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxX = std::max(maxX, v.position.x);
        maxY = std::max(maxY, v.position.y);
    }
    // Moved by whole pixels only, so the picture's pixels are the ones the mesh would cover.
    const float x0 = std::floor(minX), y0 = std::floor(minY);
    const int width = static_cast<int>(std::ceil(maxX - x0)), height = static_cast<int>(std::ceil(maxY - y0));
    if (width <= 0 || height <= 0 || width > kLargestScaledSide || height > kLargestScaledSide) return false;

    const std::uint64_t id = command.texture.sprite->Id();
    std::vector<std::uint32_t>& words = _meshKey.words;
    words.assign({static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(id >> 32)});
    const auto word = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    for (const SDL_Vertex& v : _vertices)
        words.insert(words.end(), {word(v.position.x - x0), word(v.position.y - y0), word(v.tex_coord.x), word(v.tex_coord.y)});
    for (int i : _indices) words.push_back(static_cast<std::uint32_t>(i));

    auto found = _meshes.find(_meshKey);
    if (found == _meshes.end()) {
        // Drawn as it comes the first time; pictured once it is seen again.
        auto [seen, fresh] = _meshesSeen.try_emplace(_meshKey, _frame);
        // Made only while looking up, so never in the middle of drawing an area.
        const long long pixels = static_cast<long long>(width) * height;
        const bool busy = _picturedThisFrame >= kMostMeshPicturesPerFrame || (_picturedThisFrame > 0 && _picturedPixels + pixels > kMostPicturePixelsPerFrame);
        if (_drawing || fresh || seen->second == _frame || _meshes.size() >= kMostCachedMeshes || busy) {
            seen->second = _frame;
            return false;
        }
        if (WritesPixels()) {
            // Painted over the next frames; drawn as it comes until then.
            const bool queued = std::any_of(_paintings.begin(), _paintings.end(), [&](const auto& p) { return p->key == _meshKey; });
            if (!queued && _paintings.size() < kMostMeshPicturesPerFrame) StartPicture(source, x0, y0, width, height);
            seen->second = _frame;
            return false;
        }
        CachedTexture entry;
        entry.texture = Picture(source, x0, y0, width, height);
        if (!entry.texture) return false;
        entry.width = width;
        entry.height = height;
        entry.madeFrame = _frame;
        found = _meshes.emplace(_meshKey, entry).first;
        ++_picturedThisFrame;
        _picturedPixels += pixels;
        _meshesSeen.erase(_meshKey);
    }
    CachedTexture& picture = found->second;
    picture.lastFrame = _frame;
    // Every mesh of this shape is drawn from it now, not only the one it was made for.
    _picturedNow = _picturedNow || picture.madeFrame == _frame;
    if (!_drawing) return true;
    const SDL_Rect at{static_cast<int>(x0), static_cast<int>(y0), width, height};
    const bool covers = Covers(picture, colour, BlendMode::Alpha);
    if (!covers && BlendDirect(picture, {0, 0, width, height}, at.x, at.y, colour)) return true;
    SDL_SetTextureColorMod(picture.texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(picture.texture, colour.a);
    SDL_SetTextureBlendMode(picture.texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(_renderer, picture.texture, nullptr, &at);
    return true;
}

std::vector<SDL_Vertex> SdlRenderBackend::PictureVertices(float x0, float y0) const {
    // White, so any tint is the copy's modulation.
    std::vector<SDL_Vertex> local = _vertices;
    for (SDL_Vertex& v : local) {
        v.position.x -= x0;
        v.position.y -= y0;
        v.color = {255, 255, 255, 255};
    }
    return local;
}

SDL_Texture* SdlRenderBackend::Picture(const CachedTexture& source, float x0, float y0, int width, int height) {
    SDL_Texture* picture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!picture) return nullptr;
    const std::vector<SDL_Vertex> local = PictureVertices(x0, y0);
    SDL_SetRenderTarget(_renderer, picture);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    // The texels themselves, alpha and all: the copy blends them later.
    SDL_SetTextureColorMod(source.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(source.texture, 255);
    SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(_renderer, source.texture, local.data(), static_cast<int>(local.size()), _indices.data(), static_cast<int>(_indices.size()));
    SDL_SetRenderTarget(_renderer, _target);
    return picture;
}

SdlRenderBackend::PictureInProgress::~PictureInProgress() {
    if (texels) SDL_DestroyTexture(texels);
    if (painter) SDL_DestroyRenderer(painter);
    if (canvas) SDL_FreeSurface(canvas);
}

void SdlRenderBackend::StartPicture(const CachedTexture& source, float x0, float y0, int width, int height) {
    if (_indices.size() % 3 != 0) return; // not a list of triangles
    auto painting = std::make_unique<PictureInProgress>();
    painting->key = _meshKey;
    painting->vertices = PictureVertices(x0, y0);
    painting->indices = _indices;
    painting->canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888); // clear
    painting->painter = painting->canvas ? SDL_CreateSoftwareRenderer(painting->canvas) : nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (!painting->painter || SDL_LockTexture(source.texture, nullptr, &pixels, &pitch) != 0) return;
    // The source again, in the painter: a texture belongs to one renderer.
    painting->texels = SDL_CreateTexture(painting->painter, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, source.width, source.height);
    const bool copied = painting->texels && SDL_UpdateTexture(painting->texels, nullptr, pixels, pitch) == 0;
    SDL_UnlockTexture(source.texture);
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (!copied || SDL_GetTextureScaleMode(source.texture, &mode) != 0) return;
    SDL_SetTextureScaleMode(painting->texels, mode);
    SDL_SetTextureBlendMode(painting->texels, SDL_BLENDMODE_NONE);
    _paintings.push_back(std::move(painting));
}

void SdlRenderBackend::PaintPictures(bool calm) {
    long long budget = kMostPicturePixelsPerFrame;
    for (auto& painting : _paintings) {
        PictureInProgress& p = *painting;
        // A quad (or triangle) at a time, each whole: the renderer's triangles drawn clipped
        // sample otherwise. One larger than what is left of the budget waits for a frame that
        // drew little, and is then that frame's only one.
        const std::size_t step = p.indices.size() % 6 == 0 ? 6 : 3;
        for (; !p.Painted(); p.nextIndex += step) {
            float minX = p.vertices[static_cast<std::size_t>(p.indices[p.nextIndex])].position.x, maxX = minX;
            float minY = p.vertices[static_cast<std::size_t>(p.indices[p.nextIndex])].position.y, maxY = minY;
            for (std::size_t k = 1; k < step; ++k) {
                const SDL_FPoint& at = p.vertices[static_cast<std::size_t>(p.indices[p.nextIndex + k])].position;
                minX = std::min(minX, at.x), maxX = std::max(maxX, at.x), minY = std::min(minY, at.y), maxY = std::max(maxY, at.y);
            }
            const auto pixels = static_cast<long long>((maxX - minX) * (maxY - minY));
            if (pixels > budget && !(calm && budget == kMostPicturePixelsPerFrame)) break;
            SDL_RenderGeometry(p.painter, p.texels, p.vertices.data(), static_cast<int>(p.vertices.size()), &p.indices[p.nextIndex], static_cast<int>(step));
            budget -= pixels;
        }
        SDL_RenderFlush(p.painter);
    }
}

void SdlRenderBackend::KeepPaintedPictures() {
    while (!_paintings.empty() && _paintings.front()->Painted()) {
        PictureInProgress& p = *_paintings.front();
        CachedTexture entry;
        entry.texture = ScreenTexture(_renderer, p.canvas, entry, true);
        entry.lastFrame = entry.madeFrame = _frame;
        if (entry.texture && _meshes.size() < kMostCachedMeshes) {
            _meshes.emplace(p.key, entry);
            _meshesSeen.erase(p.key);
        } else if (entry.texture) {
            SDL_DestroyTexture(entry.texture);
        }
        _paintings.pop_front();
    }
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
