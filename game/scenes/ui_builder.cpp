/*
 * Small helpers from which the scene builders assemble their UI. Node and Fill create a child
 * object with its rectangle, one at a fixed size and one stretched to its parent, and the Add
 * functions put the visible and interactive components on it. AddButton and AddTextField combine
 * these helpers into complete controls.
 */
#include "game/scenes/ui_builder.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_caret.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"

namespace game {

engine::GameObject* UiBuilder::Node(engine::GameObject* parent, std::string name, engine::Vec2 anchor,
                                    engine::Vec2 position, engine::Vec2 size, engine::Vec2 pivot) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name), parent);
    engine::RectTransform* rect = engine::RectTransform::Ensure(object);
    // Both anchors sit on one point, so the size delta is the object's actual size and does not
    // follow the parent's.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

// The insets are given as positive distances from the parent's edges.
engine::GameObject* UiBuilder::Fill(engine::GameObject* parent, std::string name, float left, float bottom, float right,
                                    float top) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name), parent);
    engine::RectTransform* rect = engine::RectTransform::Ensure(object);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({left, bottom});
    // The upper corner is measured from the parent's upper right, so its insets turn negative: a
    // top of 72 becomes -72.
    rect->SetOffsetMax({-right, -top});
    return object;
}

engine::Image* UiBuilder::AddImage(engine::GameObject* object, std::string_view sprite, engine::Color colour) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(colour);
    if (!sprite.empty()) {
        image->SetSprite(sprite);
        // A sprite with a border is sliced so that its corners keep their shape at any size. One
        // that was not found, or has no border, keeps the image's default type.
        if (image->Sprite() && !image->Sprite()->Border().IsZero()) image->SetType(engine::ImageType::Sliced);
    }
    return image;
}

engine::Text* UiBuilder::AddText(engine::GameObject* object, std::string text, int fontSize, engine::Color colour,
                                 engine::TextAnchor alignment, engine::FontStyle style) {
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetColor(colour);
    label->SetAlignment(alignment);
    label->SetFontStyle(style);
    // Labels never catch taps meant for the control under them.
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* UiBuilder::AddButton(engine::GameObject* object, std::string_view sprite, std::string label,
                                     int fontSize, engine::Color labelColour, std::function<void()> onClick) {
    // The image goes on the button's own object, which is where callers look for it. The label is
    // a child, inset by 8 at the sides and 6 above and below.
    AddImage(object, sprite);
    auto* button = object->AddComponent<engine::Button>();
    button->SetPressedTint(engine::Color{0.8f, 0.8f, 0.8f, 1});
    button->OnClick().AddListener(std::move(onClick));
    engine::GameObject* text = Fill(object, "Label", 8, 6, 8, 6);
    AddText(text, std::move(label), fontSize, labelColour, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    return button;
}

std::string UiBuilder::Local(std::string_view key) {
    const GameDataManager* data = GameDataManager::instance();
    // Without game data the key itself is shown, so a label can still be told apart.
    return data ? data->GetStringData(key) : std::string(key);
}

engine::InputField* UiBuilder::AddTextField(engine::GameObject* object, const TextFieldLook& look, std::string hint) {
    AddImage(object, look.background);
    // The typed text and the hint get the same insets, so the one appears where the other stood.
    engine::Text* typed = AddText(Fill(object, "Text", look.inset, 8, look.inset, 8), "", look.fontSize, look.ink,
                                  engine::TextAnchor::MiddleLeft);
    engine::Text* placeholder = AddText(Fill(object, "Placeholder", look.inset, 8, look.inset, 8), std::move(hint),
                                        look.hintSize, look.hintColour, engine::TextAnchor::MiddleLeft);
    auto* input = object->AddComponent<engine::InputField>();
    input->SetTextComponent(typed);
    input->SetPlaceholder(placeholder);
    AddInputCaret(input, typed);
    return input;
}

void UiBuilder::AddInputCaret(engine::InputField* field, engine::Text* text) {
    // The caret is a child of the text and fills it, so both share one rectangle. It takes the
    // text's colour at this moment; a later change of that colour has to be passed on separately.
    auto* caret = Fill(text->gameObject(), "Caret")->AddComponent<engine::InputCaret>();
    caret->SetColor(text->GetColor());
    caret->SetField(field);
}

} // namespace game
