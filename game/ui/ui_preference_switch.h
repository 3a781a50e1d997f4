#pragma once
// A settings switch over a stored integer preference with two values: a tap stores the other
// value, tells the subclass and redraws; enabling it redraws from what is stored.
#include <string_view>

#include "engine/core/component.h"

namespace game {

class UIPreferenceSwitch : public engine::Component {
public:
    void Switch();

protected:
    // `fallback` is what an absent preference reads as.
    UIPreferenceSwitch(std::string_view key, int on, int off, int fallback)
        : _key(key), _on(on), _off(off), _fallback(fallback) {}
    bool IsOnNow() const;
    void OnEnable() override { Redraw(); }
    virtual void Redraw() const = 0;
    // After a switch was stored.
    virtual void Switched() {}

private:
    std::string_view _key;
    int _on, _off, _fallback;
};

} // namespace game
