#include "engine/render/sprite_provider.h"

#include <algorithm>
#include <regex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/painter.h"

namespace engine {

namespace {

struct PrefixGenerator {
    std::string prefix;
    SpriteProvider::Generator generator;
};

struct PatternGenerator {
    std::regex pattern;
    SpriteProvider::Generator generator;
};

struct Registry {
    std::vector<PrefixGenerator> prefixes; // longest first, then registration order
    std::vector<PatternGenerator> patterns;
    // Path -> drawn sprite, or null when no generator draws it.
    std::unordered_map<std::string, SpritePtr> found;
    std::unordered_map<std::string, SpritePtr> placeholders;
    std::unordered_map<std::uint64_t, SpritePtr> greyscale;
    std::unordered_set<std::string> loggedMissing;
    std::unordered_set<std::string> drawnLate;
    SpritePixels keep = SpritePixels::Plain;
};

Registry& Get() {
    static Registry registry;
    return registry;
}

// A scene is on screen and no load runs: the frame being made waits for this drawing.
bool DrawingIsLate() {
    return RenderSystem::Exists() && World::Exists() && !SceneManager::Loading() && !SceneManager::ActiveSceneName().empty();
}

void NoteLate(const std::string& path) {
    if (!DrawingIsLate() || !Get().drawnLate.insert(path).second) return;
    Log::Warning("sprite \"" + path + "\" drawn late, in scene \"" + SceneManager::ActiveSceneName() +
                 "\" after it became active; its load should prepare it");
}

std::optional<SpriteArt> Generate(std::string_view path) {
    Registry& r = Get();
    for (const PrefixGenerator& g : r.prefixes) {
        if (!path.starts_with(g.prefix)) continue;
        if (auto art = g.generator(path)) return art;
    }
    const std::string whole(path);
    for (const PatternGenerator& g : r.patterns) {
        if (!std::regex_match(whole, g.pattern)) continue;
        if (auto art = g.generator(path)) return art;
    }
    return std::nullopt;
}

} // namespace

void SpriteProvider::RegisterPrefix(std::string prefix, Generator generator) {
    auto& prefixes = Get().prefixes;
    const auto at = std::find_if(prefixes.begin(), prefixes.end(),
                                 [&](const PrefixGenerator& g) { return g.prefix.size() < prefix.size(); });
    prefixes.insert(at, {std::move(prefix), std::move(generator)});
}

void SpriteProvider::RegisterPattern(std::string_view pattern, Generator generator) {
    Get().patterns.push_back({std::regex(pattern.begin(), pattern.end()), std::move(generator)});
}

SpritePtr SpriteProvider::Find(std::string_view path) {
    if (path.empty()) return nullptr;
    Registry& r = Get();
    std::string key(path);
    if (auto it = r.found.find(key); it != r.found.end()) return it->second;
    SpritePtr sprite;
    if (auto art = Generate(path)) {
        NoteLate(key);
        sprite = std::make_shared<const Sprite>(key, std::move(*art), false, r.keep);
    }
    r.found.emplace(std::move(key), sprite);
    return sprite;
}

SpritePtr SpriteProvider::Load(std::string_view path) {
    if (path.empty()) return nullptr;
    if (SpritePtr sprite = Find(path)) return sprite;
    Registry& r = Get();
    std::string key(path);
    if (auto it = r.placeholders.find(key); it != r.placeholders.end()) return it->second;
    if (r.loggedMissing.insert(key).second) Log::Warning("sprite \"" + key + "\" has no generator; drawing a placeholder");
    SpritePtr placeholder = std::make_shared<const Sprite>(key, PlaceholderArt(), true);
    r.placeholders.emplace(std::move(key), placeholder);
    return placeholder;
}

SpritePtr SpriteProvider::Greyscale(const SpritePtr& sprite) {
    if (!sprite) return nullptr;
    Registry& r = Get();
    if (auto it = r.greyscale.find(sprite->Id()); it != r.greyscale.end()) return it->second;
    SpriteArt art{{}, sprite->PixelsPerUnit(), sprite->Pivot(), sprite->Border()};
    sprite->ReadPixels([&](const PixelImage& image) { art.image = image; });
    Rgba8* pixels = art.image.Data();
    const std::size_t count = art.image.HasPixels() ? static_cast<std::size_t>(art.image.Width()) * static_cast<std::size_t>(art.image.Height()) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Rgba8 p = pixels[i];
        const auto grey = static_cast<std::uint8_t>((299 * p.r + 587 * p.g + 114 * p.b + 500) / 1000);
        pixels[i] = {grey, grey, grey, p.a};
    }
    SpritePtr grey = std::make_shared<const Sprite>(sprite->Path(), std::move(art), sprite->IsPlaceholder(), r.keep);
    r.greyscale.emplace(sprite->Id(), grey);
    return grey;
}

std::size_t SpriteProvider::LateDrawCount() { return Get().drawnLate.size(); }

void SpriteProvider::SetPixels(SpritePixels keep) { Get().keep = keep; }

SpritePixels SpriteProvider::Pixels() { return Get().keep; }

std::size_t SpriteProvider::CachedPixelBytes() {
    const Registry& r = Get();
    std::size_t bytes = 0;
    for (const auto* map : {&r.found, &r.placeholders})
        for (const auto& [path, sprite] : *map)
            if (sprite) bytes += sprite->PixelBytes();
    for (const auto& [id, sprite] : r.greyscale) bytes += sprite->PixelBytes();
    return bytes;
}

std::size_t SpriteProvider::CachedCount() {
    const Registry& r = Get();
    return static_cast<std::size_t>(std::count_if(r.found.begin(), r.found.end(), [](const auto& e) { return e.second != nullptr; })) +
           r.placeholders.size();
}

void SpriteProvider::ClearCache() {
    Registry& r = Get();
    r.found.clear();
    r.placeholders.clear();
    r.greyscale.clear();
}

void SpriteProvider::ClearRegistry() {
    ClearCache();
    Registry& r = Get();
    r.prefixes.clear();
    r.patterns.clear();
    r.loggedMissing.clear();
    r.drawnLate.clear();
    r.keep = SpritePixels::Plain;
}

SpriteArt SpriteProvider::PlaceholderArt() {
    constexpr int kSize = 32;
    constexpr int kCell = 8;
    SpriteArt art{PixelImage(kSize, kSize), 100, {0.5f, 0.5f}, {}};
    const Rgba8 magenta{255, 0, 255, 255}, black{0, 0, 0, 255};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) art.image.Set(x, y, ((x / kCell + y / kCell) % 2 == 0) ? magenta : black);
    Painter painter(art.image);
    const Color cross = Color::White();
    painter.DrawLine({2, 2}, {kSize - 2.0f, kSize - 2.0f}, 2.5f, cross);
    painter.DrawLine({kSize - 2.0f, 2}, {2, kSize - 2.0f}, 2.5f, cross);
    return art;
}

} // namespace engine
