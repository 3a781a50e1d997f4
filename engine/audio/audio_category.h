#pragma once
// A named group of sounds that share a volume ("BGM" music, "SFX" effects, ...).
#include <string>
#include <utility>

namespace engine {

class AudioCategory {
public:
    AudioCategory(std::string name, float volume) : _name(std::move(name)), _volume(volume) {}
    const std::string& Name() const { return _name; }
    float Volume() const { return _volume; }

private:
    friend class AudioController; // changes go through it so playing voices follow
    std::string _name;
    float _volume;
};

} // namespace engine
