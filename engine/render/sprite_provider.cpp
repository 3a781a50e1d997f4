/*
 * Turns resource paths into shared sprites by running the registered generators and remembering
 * the outcome, failures included. The state sits in one registry whose mutex is released while a
 * generator runs, so several threads can draw different paths at once. Find does the drawing; Load
 * falls back to a placeholder, DrawAhead marks its thread so the drawing is not reported as late,
 * and Greyscale derives a copy from a finished sprite. Calls into the sprite workers must be made
 * without the registry's mutex, because reaching their pool takes it too.
 */
#include "engine/render/sprite_provider.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_workers.h"

namespace engine {

namespace {

struct PrefixGenerator {
    std::string prefix;
    SpriteProvider::Generator generator;
};

// The generators are registered before any drawing; the maps are shared with the sprite workers.
struct Registry {
    std::mutex mutex;
    // Signalled when a path leaves `drawing`.
    std::condition_variable drawn;
    std::unordered_set<std::string> drawing; // paths a thread is drawing now
    std::vector<PrefixGenerator> prefixes; // longest first, then registration order
    // Path -> drawn sprite, or null when no generator draws it.
    std::unordered_map<std::string, SpritePtr> found;
    // Kept apart from `found`, so Find still answers null for a path that Load has given a
    // placeholder.
    std::unordered_map<std::string, SpritePtr> placeholders;
    // Keyed by the source sprite's id. A sprite drawn again after ClearCache has a new id and so
    // gets a new grey copy.
    std::unordered_map<std::uint64_t, SpritePtr> greyscale;
    // This set and the two below outlive ClearCache, so a path drawn again is neither logged nor
    // counted twice; ClearRegistry empties them.
    std::unordered_set<std::string> loggedMissing;
    std::unordered_set<std::string> drawnLate;
    std::unordered_set<std::string> drawnAtUse;
    SpritePixels keep = SpritePixels::Plain;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Set while this thread draws ahead of a frame (a worker, or a load's step through the workers).
thread_local bool tDrawingAhead = false;

// A scene is on screen and no load runs: the frame being made waits for this drawing.
bool DrawingIsLate() {
    // The thread's own flag is tested first, so drawing ahead never consults the world or the
    // scene manager.
    return !tDrawingAhead && RenderSystem::Exists() && World::Exists() && !SceneManager::Loading() &&
           !SceneManager::ActiveSceneName().empty();
}

// A frame drew `path`: one the workers had queued was wanted before they reached it; any other
// should have been prepared by the load.
void NoteFrameDrawing(const std::string& path, bool claimed) {
    // Takes the registry's mutex itself, so callers must have released it.
    Registry& r = TheRegistry();
    {
        const std::lock_guard lock(r.mutex);
        if (!(claimed ? r.drawnAtUse : r.drawnLate).insert(path).second) return;
    }
    const std::string scene = "\" in scene \"" + SceneManager::ActiveSceneName() + "\"";
    if (claimed) Log::Info("sprite \"" + path + "\" drawn at its first use, before the workers reached it" + scene);
    else Log::Warning("sprite \"" + path + "\" drawn late" + scene + " after it became active; its load should prepare it");
}

// Runs without the lock, so a generator may look up other sprites; asking for the path it is
// drawing would wait on itself. A generator that returns nothing passes the path on to the next
// matching prefix, which is no longer than its own.
std::optional<SpriteArt> Generate(std::string_view path) {
    Registry& r = TheRegistry();
    for (const PrefixGenerator& g : r.prefixes) {
        if (!path.starts_with(g.prefix)) continue;
        if (auto art = g.generator(path)) return art;
    }
    return std::nullopt;
}

} // namespace

void SpriteProvider::RegisterPrefix(std::string prefix, Generator generator) {
    auto& prefixes = TheRegistry().prefixes;
    // Stops at the first strictly shorter prefix, so equal lengths keep registration order: with
    // lengths 9 and 5 present, a 7 goes between them and another 5 goes last.
    const auto at = std::find_if(prefixes.begin(), prefixes.end(),
                                 [&](const PrefixGenerator& g) { return g.prefix.size() < prefix.size(); });
    prefixes.insert(at, {std::move(prefix), std::move(generator)});
}

SpritePtr SpriteProvider::Find(std::string_view path) {
    if (path.empty()) return nullptr;
    Registry& r = TheRegistry();
    std::string key(path);
    std::unique_lock lock(r.mutex);
    // A stored null is a hit too, so the generators are not run again for an unknown path until
    // the cache is cleared.
    if (auto it = r.found.find(key); it != r.found.end()) return it->second;
    // Judged when the sprite is asked for, before any waiting or drawing, during which a load
    // could start or end.
    const bool late = DrawingIsLate();
    if (r.drawing.contains(key)) {
        // Another thread draws it: wait for that drawing rather than make a second.
        r.drawn.wait(lock, [&] { return !r.drawing.contains(key); });
        SpritePtr sprite = r.found[key];
        lock.unlock();
        // Having to wait for another thread's drawing counts as a first use, not as a late
        // drawing.
        if (late && sprite) NoteFrameDrawing(key, true);
        return sprite;
    }
    // Reserves the path before the lock is released; from here other threads asking for it wait
    // instead of drawing.
    r.drawing.insert(key);
    const SpritePixels keep = r.keep;
    lock.unlock();
    // Must come after the unlock: Claim reaches the pool through CachedCount, which locks this
    // same mutex.
    const bool claimed = SpriteWorkers::Claim(key);
    SpritePtr sprite;
    if (auto art = Generate(path)) {
        // Noted only when a generator produced art, so unknown paths do not add to the counts.
        if (late) NoteFrameDrawing(key, claimed);
        sprite = std::make_shared<const Sprite>(key, std::move(*art), false, keep);
    }
    lock.lock();
    // Waiters woken here cannot go on until the lock is released at the return, when the result is
    // already stored. The key is erased first because the emplace below moves it away.
    r.drawing.erase(key);
    r.drawn.notify_all();
    return r.found.emplace(std::move(key), std::move(sprite)).first->second;
}

void SpriteProvider::DrawAhead(std::string_view path) {
    // Restores the earlier value instead of false, so a nested call does not end the outer call's
    // marking.
    const bool outer = tDrawingAhead;
    tDrawingAhead = true;
    (void)Find(path);
    tDrawingAhead = outer;
}

SpritePtr SpriteProvider::Load(std::string_view path) {
    if (path.empty()) return nullptr;
    if (SpritePtr sprite = Find(path)) return sprite;
    Registry& r = TheRegistry();
    std::string key(path);
    const std::lock_guard lock(r.mutex);
    if (auto it = r.placeholders.find(key); it != r.placeholders.end()) return it->second;
    if (r.loggedMissing.insert(key).second) Log::Warning("sprite \"" + key + "\" has no generator; drawing a placeholder");
    // Built with the default Plain storage, whatever SetPixels chose.
    SpritePtr placeholder = std::make_shared<const Sprite>(key, PlaceholderArt(), true);
    r.placeholders.emplace(std::move(key), placeholder);
    return placeholder;
}

// Converts outside the lock. If two threads convert the same sprite, the first copy stored wins
// and both get that one.
SpritePtr SpriteProvider::Greyscale(const SpritePtr& sprite) {
    if (!sprite) return nullptr;
    Registry& r = TheRegistry();
    {
        const std::lock_guard lock(r.mutex);
        if (auto it = r.greyscale.find(sprite->Id()); it != r.greyscale.end()) return it->second;
    }
    SpriteArt art{{}, sprite->PixelsPerUnit(), sprite->Pivot(), sprite->Border()};
    // ReadPixels leaves a packed source packed, where Image would unpack it for good.
    sprite->ReadPixels([&](const PixelImage& image) { art.image = image; });
    Rgba8* pixels = art.image.Data();
    // Zero when the source kept no pixels; the copy then carries just the size.
    const std::size_t count = art.image.HasPixels() ? static_cast<std::size_t>(art.image.Width()) * static_cast<std::size_t>(art.image.Height()) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Rgba8 p = pixels[i];
        // The weights add up to 1000 and the 500 rounds to nearest. Pure red gives (76245 + 500) /
        // 1000 = 76, and white gives 255, so the result always fits a byte.
        const auto grey = static_cast<std::uint8_t>((299 * p.r + 587 * p.g + 114 * p.b + 500) / 1000);
        pixels[i] = {grey, grey, grey, p.a};
    }
    // Pixels() locks the registry, so it has to be called before the lock below.
    SpritePtr grey = std::make_shared<const Sprite>(sprite->Path(), std::move(art), sprite->IsPlaceholder(), Pixels());
    const std::lock_guard lock(r.mutex);
    return r.greyscale.emplace(sprite->Id(), std::move(grey)).first->second;
}

std::size_t SpriteProvider::LateDrawCount() {
    Registry& r = TheRegistry();
    const std::lock_guard lock(r.mutex);
    return r.drawnLate.size();
}

std::size_t SpriteProvider::DrawnAtUseCount() {
    Registry& r = TheRegistry();
    const std::lock_guard lock(r.mutex);
    return r.drawnAtUse.size();
}

void SpriteProvider::SetPixels(SpritePixels keep) {
    Registry& r = TheRegistry();
    const std::lock_guard lock(r.mutex);
    r.keep = keep;
}

SpritePixels SpriteProvider::Pixels() {
    Registry& r = TheRegistry();
    const std::lock_guard lock(r.mutex);
    return r.keep;
}

// Takes each sprite's mutex while holding the registry's, so code holding a sprite's mutex must
// not call into the provider.
std::size_t SpriteProvider::CachedPixelBytes() {
    Registry& r = TheRegistry();
    const std::lock_guard lock(r.mutex);
    std::size_t bytes = 0;
    for (const auto* map : {&r.found, &r.placeholders})
        for (const auto& [path, sprite] : *map)
            if (sprite) bytes += sprite->PixelBytes();
    for (const auto& [id, sprite] : r.greyscale) bytes += sprite->PixelBytes();
    return bytes;
}

std::size_t SpriteProvider::CachedCount() {
    Registry& r = TheRegistry();
    const std::lock_guard lock(r.mutex);
    // Remembered failures are skipped and grey copies are not counted. A path without a generator
    // counts once Load has made its placeholder.
    return static_cast<std::size_t>(std::count_if(r.found.begin(), r.found.end(), [](const auto& e) { return e.second != nullptr; })) +
           r.placeholders.size();
}

void SpriteProvider::ClearCache() {
    // Done before locking: a worker in the middle of a drawing needs the registry's mutex to
    // finish, and Cancel waits for it.
    SpriteWorkers::Cancel();
    Registry& r = TheRegistry();
    const std::lock_guard lock(r.mutex);
    // Drops the cache's references only; sprites held elsewhere live on. Remembered failures go
    // too, so those paths are tried again.
    r.found.clear();
    r.placeholders.clear();
    r.greyscale.clear();
}

void SpriteProvider::ClearRegistry() {
    // Locks and unlocks by itself, so it has to run before the lock below.
    ClearCache();
    Registry& r = TheRegistry();
    const std::lock_guard lock(r.mutex);
    r.prefixes.clear();
    r.loggedMissing.clear();
    r.drawnLate.clear();
    r.drawnAtUse.clear();
    r.keep = SpritePixels::Plain;
}

SpriteArt SpriteProvider::PlaceholderArt() {
    constexpr int kSize = 32;
    constexpr int kCell = 8;
    SpriteArt art{PixelImage(kSize, kSize), 100, {0.5f, 0.5f}, {}};
    const Rgba8 magenta{255, 0, 255, 255}, black{0, 0, 0, 255};
    // Cells of 8 pixels make a 4 x 4 checker: pixel (0, 0) has cell sum 0 and is magenta, (8, 0)
    // has sum 1 and is black, (8, 8) has sum 2 and is magenta again.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) art.image.Set(x, y, ((x / kCell + y / kCell) % 2 == 0) ? magenta : black);
    Painter painter(art.image);
    const Color cross = Color::White();
    painter.DrawLine({2, 2}, {kSize - 2.0f, kSize - 2.0f}, 2.5f, cross);
    painter.DrawLine({kSize - 2.0f, 2}, {2, kSize - 2.0f}, 2.5f, cross);
    return art;
}

} // namespace engine
