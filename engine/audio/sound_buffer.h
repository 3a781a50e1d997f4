#pragma once
// A rendered sound: mono samples in -1..1 at a sample rate, ready for a device to play.
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SoundBuffer {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    float Seconds() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f; }
    // The largest absolute sample.
    float Peak() const;
};

using SoundPtr = std::shared_ptr<const SoundBuffer>;

} // namespace engine
