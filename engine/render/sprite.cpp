#include "engine/render/sprite.h"

#include <atomic>

namespace engine {

namespace {
std::uint64_t NextSpriteId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
} // namespace

Sprite::Sprite(std::string path, SpriteArt art, bool placeholder)
    : _path(std::move(path)), _art(std::move(art)), _placeholder(placeholder), _id(NextSpriteId()) {}

} // namespace engine
