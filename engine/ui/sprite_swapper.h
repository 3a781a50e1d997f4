#pragma once
// Two-state art: shows the "on" or the "off" sprite on the Image (or SpriteRenderer) of its
// object (settings toggles: music and sound on or off).
#include <string>

#include "engine/core/component.h"

namespace engine {

class SpriteSwapper : public Component {
public:
    void SetSprites(std::string onPath, std::string offPath);
    const std::string& OnSprite() const { return _onPath; }
    const std::string& OffSprite() const { return _offPath; }
    bool State() const { return _state; }
    // Shows the matching sprite at once.
    void SetState(bool on);
    void Toggle() { SetState(!_state); }

protected:
    void Awake() override { Apply(); }

private:
    void Apply() const;

    std::string _onPath;
    std::string _offPath;
    bool _state = true;
};

} // namespace engine
