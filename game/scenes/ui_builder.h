#pragma once
// Small helpers for interface scene data: rectangles by anchor, and the usual pictures, labels
// and buttons on them. Coordinates are canvas units of the 720 x 1280 portrait screen.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math_types.h"
#include "engine/render/draw_list.h"
#include "engine/ui/text_layout.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
} // namespace engine

namespace game {

class UiBuilder {
public:
    // A rectangle of `size` whose pivot sits `position` away from the anchor point of the parent.
    static engine::GameObject* Node(engine::GameObject* parent, std::string name, engine::Vec2 anchor,
                                    engine::Vec2 position, engine::Vec2 size, engine::Vec2 pivot = {0.5f, 0.5f});
    // A rectangle that fills the parent less the margins (left, bottom, right, top).
    static engine::GameObject* Fill(engine::GameObject* parent, std::string name, float left = 0, float bottom = 0,
                                    float right = 0, float top = 0);

    // A picture; "" draws a plain rectangle of the colour. Sliced when the sprite has borders.
    static engine::Image* AddImage(engine::GameObject* object, std::string_view sprite,
                                   engine::Color colour = engine::Color::White());
    static engine::Text* AddText(engine::GameObject* object, std::string text, int fontSize, engine::Color colour,
                                 engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                                 engine::FontStyle style = engine::FontStyle::Normal);
    // A button on a picture, with its label as the first child.
    static engine::Button* AddButton(engine::GameObject* object, std::string_view sprite, std::string label,
                                     int fontSize, engine::Color labelColour, std::function<void()> onClick);

    // The caret and composition underline of a text field, in the colour of its text.
    static void AddInputCaret(engine::InputField* field, engine::Text* text);
    // A text field on `object`: its background, the typed text and the hint shown while it is
    // empty (both `inset` pixels in from the sides), and the caret.
    struct TextFieldLook {
        std::string_view background;
        float inset;
        int fontSize;
        int hintSize;
        engine::Color ink;
        engine::Color hintColour;
    };
    static engine::InputField* AddTextField(engine::GameObject* object, const TextFieldLook& look, std::string hint);

    // The localised text of a String key (the key itself while no data is loaded).
    static std::string Local(std::string_view key);
};

} // namespace game
