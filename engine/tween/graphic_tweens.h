#pragma once
// Tweens of what the render and interface layers draw: an image's fill amount, the colour and
// alpha of an interface graphic (image, text) or of a world sprite. The access functions are
// also how a TweenAnimation finds the colour or fill of its own object.
#include <functional>
#include <optional>

#include "engine/core/math_types.h"
#include "engine/tween/tween.h"

namespace engine {

class GameObject;
class Graphic;
class Image;
class SpriteRenderer;

struct ColourAccess {
    std::function<Color()> get;
    std::function<void(Color)> set;
};
struct ValueAccess {
    std::function<float()> get;
    std::function<void(float)> set;
};

class GraphicTweens {
public:
    static TweenPtr Fill(Image* image, float to, float duration);
    static TweenPtr Colour(Graphic* graphic, Color to, float duration);
    static TweenPtr Colour(SpriteRenderer* sprite, Color to, float duration);
    static TweenPtr Fade(Graphic* graphic, float alpha, float duration);
    static TweenPtr Fade(SpriteRenderer* sprite, float alpha, float duration);

    static ColourAccess ColourOf(Graphic* graphic);
    static ColourAccess ColourOf(SpriteRenderer* sprite);
    static ValueAccess FillOf(Image* image);
    // The interface graphic's colour on the object, else its sprite's; none without either.
    static std::optional<ColourAccess> FindColour(const GameObject& object);
    // The fill amount of the object's image, if it has one.
    static std::optional<ValueAccess> FindFill(const GameObject& object);
};

} // namespace engine
