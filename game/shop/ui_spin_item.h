#pragma once
// A costume's look in a list slot: drawn in full colour when the player owns it, greyed when not.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math_types.h"

namespace engine {
class Image;
}

namespace game {

class UISpinItem : public engine::Component {
public:
    static constexpr engine::Color kNotOwned{0.5f, 0.5f, 0.5f, 1};

    // Look `sprite` of costume `itemIndex`, tinted by whether it is owned.
    void Show(int itemIndex, std::string sprite, bool isGet);
    // White when `isGet`, grey otherwise.
    void SetColor(bool isGet);

    // Scene wiring: the picture that shows the look.
    int _itemIndex = 1;
    engine::Handle<engine::Image> _renderer;
    std::string _sprite;
};

} // namespace game
