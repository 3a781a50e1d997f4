#include "game/art/art_preparation.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "engine/render/render_system.h"
#include "engine/render/sprite_provider.h"

namespace game {

std::vector<std::function<void()>> ArtPreparation::Steps(std::vector<std::string> paths) {
    if (!engine::RenderSystem::Exists()) return {};
    std::unordered_set<std::string> seen;
    std::erase_if(paths, [&seen](const std::string& path) { return !seen.insert(path).second; });
    const auto shared = std::make_shared<const std::vector<std::string>>(std::move(paths));
    std::vector<std::function<void()>> steps;
    for (std::size_t first = 0; first < shared->size(); first += kSpritesPerStep) {
        steps.push_back([shared, first] {
            const std::size_t end = std::min(shared->size(), first + kSpritesPerStep);
            for (std::size_t i = first; i < end; ++i) (void)engine::SpriteProvider::Load((*shared)[i]);
        });
    }
    return steps;
}

} // namespace game
