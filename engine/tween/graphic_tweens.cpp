/*
 * Builds tweens for the colour, alpha and fill of UI graphics and sprites. Each component is first
 * wrapped in a getter and setter pair that holds a handle to it, and Tweens receives that pair
 * with the target value and duration. The Find functions give out the same pairs for whatever
 * suitable component a game object has.
 */
#include "engine/tween/graphic_tweens.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// Reads and writes through a handle, so a component removed mid-tween is simply skipped.
template <typename T>
ColourAccess ColourThrough(T* owner) {
    Handle<T> h(owner);
    return {[h] { return h ? h->GetColor() : Color::White(); },
            [h](Color c) {
                if (T* t = h.Get()) t->SetColor(c);
            }};
}

// Animates one channel through a whole-colour accessor. The setter rereads the colour at each
// write and replaces only alpha, so red, green and blue changes made meanwhile by other code are
// kept. A colour captured at the start would undo them.
TweenPtr AlphaTween(ColourAccess access, float alpha, float duration, const Object* target) {
    auto get = access.get;
    return Tweens::Value([get] { return get().a; },
                         [get, set = access.set](float a) {
                             Color c = get();
                             c.a = a;
                             set(c);
                         },
                         alpha, duration, target);
}

} // namespace

ColourAccess GraphicTweens::ColourOf(Graphic* graphic) { return ColourThrough(graphic); }
ColourAccess GraphicTweens::ColourOf(SpriteRenderer* sprite) { return ColourThrough(sprite); }

ValueAccess GraphicTweens::FillOf(Image* image) {
    Handle<Image> h(image);
    // A removed image reads as 0 fill, and writes to it are dropped.
    return {[h] { return h ? h->FillAmount() : 0.0f; },
            [h](float v) {
                if (Image* i = h.Get()) i->SetFillAmount(v);
            }};
}

TweenPtr GraphicTweens::Fill(Image* image, float to, float duration) {
    ValueAccess a = FillOf(image);
    return Tweens::Value(a.get, a.set, to, duration, image);
}

TweenPtr GraphicTweens::Colour(Graphic* graphic, Color to, float duration) {
    ColourAccess a = ColourOf(graphic);
    return Tweens::Colour(a.get, a.set, to, duration, graphic);
}

TweenPtr GraphicTweens::Colour(SpriteRenderer* sprite, Color to, float duration) {
    ColourAccess a = ColourOf(sprite);
    return Tweens::Colour(a.get, a.set, to, duration, sprite);
}

TweenPtr GraphicTweens::Fade(Graphic* graphic, float alpha, float duration) {
    return AlphaTween(ColourOf(graphic), alpha, duration, graphic);
}

TweenPtr GraphicTweens::Fade(SpriteRenderer* sprite, float alpha, float duration) {
    return AlphaTween(ColourOf(sprite), alpha, duration, sprite);
}

// Graphic is tried first, so an object with both components yields the Graphic's colour and its
// sprite is left alone. With neither, the result is empty and the caller must check it.
std::optional<ColourAccess> GraphicTweens::FindColour(const GameObject& object) {
    if (auto* g = object.GetComponent<Graphic>()) return ColourOf(g);
    if (auto* s = object.GetComponent<SpriteRenderer>()) return ColourOf(s);
    return std::nullopt;
}

// Fill exists only on Image here, so an object may yield a colour and still have no fill.
std::optional<ValueAccess> GraphicTweens::FindFill(const GameObject& object) {
    if (auto* i = object.GetComponent<Image>()) return FillOf(i);
    return std::nullopt;
}

} // namespace engine
