/*
 * Starts one list of sprites at once and returns closures, to be run in order, that finish it
 * chunk by chunk and then queue the second list; each closure owns its paths.
 */
#include "game/art/art_preparation.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <unordered_set>

#include "engine/render/render_system.h"
#include "engine/render/sprite_workers.h"

namespace game {

std::vector<std::function<void()>> ArtPreparation::Steps(std::vector<std::string> now, std::vector<std::string> later) {
    if (!engine::RenderSystem::Exists()) return {};
    std::unordered_set<std::string> seen;
    // The set is shared by both passes, so a path in both lists stays in `now` only.
    const auto repeated = [&seen](const std::string& path) { return !seen.insert(path).second; };
    std::erase_if(now, repeated);
    std::erase_if(later, repeated);
    // The workers start at once, while the scene builds; the steps wait for what is left.
    engine::SpriteWorkers::DrawSoon(now);
    // The extra one counts the calling thread: with 3 workers a step holds 8 * 4 = 32 sprites.
    const std::size_t perStep = kSpritesPerStep * (engine::SpriteWorkers::Threads() + 1);
    std::vector<std::function<void()>> steps;
    for (std::size_t first = 0; first < now.size(); first += perStep) {
        const auto begin = now.begin() + static_cast<std::ptrdiff_t>(first);
        std::vector<std::string> chunk(begin, begin + static_cast<std::ptrdiff_t>(std::min(perStep, now.size() - first)));
        steps.push_back([chunk = std::move(chunk)] { engine::SpriteWorkers::DrawNow(chunk); });
    }
    if (!later.empty()) steps.push_back([later = std::move(later)] { engine::SpriteWorkers::DrawInBackground(later); });
    return steps;
}

} // namespace game
