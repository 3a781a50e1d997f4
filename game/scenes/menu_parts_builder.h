#pragma once
// Pieces the growth menus' scene data shares: a menu panel that fills its place, buy buttons
// with a currency icon and a price, and the level-up sparkle.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math_types.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

class SpriteAnimation;

class MenuPartsBuilder {
public:
    // The dark menu panel filling `parent`.
    static engine::GameObject* Panel(engine::GameObject* parent, std::string name);
    // A buy button: the currency icon at the left and the price text, returned in `price`.
    static engine::Button* PriceButton(engine::GameObject* parent, std::string name, engine::Vec2 position,
                                       engine::Vec2 size, bool gem, engine::Text** price);
    // The button's tap runs `tap`; holding it runs `repeat` over and over until it answers
    // false, and the release of such a hold is no extra tap.
    static void TapOrHold(engine::Button* button, std::function<void()> tap, std::function<bool()> repeat);
    // The level-up sparkle over the middle of `parent`, hidden until played.
    static SpriteAnimation* Sparkle(engine::GameObject* parent, engine::Vec2 position, float size);
};

} // namespace game
