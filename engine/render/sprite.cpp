/*
 * Holds one picture and decides in which form its pixels are stored. The constructor settles on
 * plain, packed or size-only storage; after that the one possible change is from packed to plain,
 * made by Image under the mutex. Readers rely on that one-way step: once the state is not packed,
 * the image no longer changes and can be read without the lock.
 */
#include "engine/render/sprite.h"

#include <zstd.h>

#include <atomic>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

namespace {
// The first id is 1. The counter is atomic because sprites are built on several threads at once.
std::uint64_t NextSpriteId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// Fast enough to pack every sprite as it is drawn; generated art is mostly flat colour and
// transparency, which packs tenfold.
constexpr int kPackLevel = 1;
} // namespace

// The size is read from _art, not from the moved-from parameter, so _art must stay declared before
// _width and _height.
Sprite::Sprite(std::string path, SpriteArt art, bool placeholder, SpritePixels keep)
    : _path(std::move(path)), _art(std::move(art)), _width(_art.image.Width()), _height(_art.image.Height()),
      _placeholder(placeholder), _id(NextSpriteId()), _keep(keep) {
    if (_keep == SpritePixels::Plain || !_art.image.HasPixels()) {
        _keep = SpritePixels::Plain;
        return;
    }
    if (_keep == SpritePixels::Packed) {
        const std::size_t size = static_cast<std::size_t>(_art.image.Pitch()) * static_cast<std::size_t>(_height);
        _packed.resize(ZSTD_compressBound(size));
        const std::size_t packed = ZSTD_compress(_packed.data(), _packed.size(), _art.image.Data(), size, kPackLevel);
        // The plain pixels are still in _art at this point, so falling back to Plain loses
        // nothing.
        if (ZSTD_isError(packed)) {
            _packed.clear();
            _keep = SpritePixels::Plain;
            return;
        }
        _packed.resize(packed);
        _packed.shrink_to_fit();
    }
    _art.image = PixelImage::SizeOnly(_width, _height);
}

// Reads _packed without locking, so callers hold _mutex.
PixelImage Sprite::Unpacked() const {
    PixelImage image(_width, _height);
    const std::size_t size = static_cast<std::size_t>(image.Pitch()) * static_cast<std::size_t>(_height);
    const std::size_t unpacked = ZSTD_decompress(image.Data(), size, _packed.data(), _packed.size());
    // Packed by this process moments before: a failure is memory corruption, not bad input.
    if (ZSTD_isError(unpacked) || unpacked != size) Log::Error("sprite \"" + _path + "\": its packed pixels do not unpack");
    return image;
}

// The reference stays good after the lock is released, because an image that is no longer packed
// is never replaced.
const PixelImage& Sprite::Image() const {
    const std::lock_guard lock(_mutex);
    if (_keep == SpritePixels::Packed) {
        _art.image = Unpacked();
        _packed = {};
        _keep = SpritePixels::Plain;
    }
    return _art.image;
}

void Sprite::ReadPixels(const std::function<void(const PixelImage&)>& read) const {
    std::unique_lock lock(_mutex);
    if (_keep != SpritePixels::Packed) {
        // `read` runs unlocked, so it may call back into this sprite without deadlocking on the
        // non-recursive mutex.
        lock.unlock();
        return read(_art.image);
    }
    const PixelImage image = Unpacked();
    lock.unlock();
    read(image);
}

std::size_t Sprite::PixelBytes() const {
    const std::lock_guard lock(_mutex);
    if (_keep == SpritePixels::Packed) return _packed.size();
    return _art.image.HasPixels() ? static_cast<std::size_t>(_art.image.Pitch()) * static_cast<std::size_t>(_height) : 0;
}

} // namespace engine
