/*
 * Assembles widgets that several menus share, each call hanging them under the object it is given
 * and most handing back the component the caller needs to keep. Nothing is stored here between
 * calls: the callbacks live on in the button's own components and listeners. A price starts as "0"
 * and the sparkle starts hidden, so the menu that owns them has to fill the one and play the
 * other.
 */
#include "game/scenes/menu_parts_builder.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/sprite_provider.h"
#include "engine/ui/button.h"
#include "engine/ui/hold_repeat.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/art/art_paths.h"
#include "game/battle/sprite_animation.h"
#include "game/scenes/ui_builder.h"

namespace game {

engine::GameObject* MenuPartsBuilder::Panel(engine::GameObject* parent, std::string name) {
    engine::GameObject* panel = UiBuilder::Fill(parent, std::move(name));
    UiBuilder::AddImage(panel, ArtPaths::kPanelDark);
    return panel;
}

// Anchor and pivot are both the middle of the right edge, so a negative x moves the button
// inwards. The icon covers 8 to 52 units from the left and the text starts at 54, so the two do
// not touch. `price` must point to a variable, as each call writes it.
engine::Button* MenuPartsBuilder::PriceButton(engine::GameObject* parent, std::string name, engine::Vec2 position,
                                              engine::Vec2 size, bool gem, engine::Text** price) {
    engine::GameObject* object = UiBuilder::Node(parent, std::move(name), {1, 0.5f}, position, size, {1, 0.5f});
    UiBuilder::AddImage(object, gem ? ArtPaths::kButtonBlue : ArtPaths::kButtonYellow);
    auto* button = object->AddComponent<engine::Button>();
    button->SetPressedTint(engine::Color{0.8f, 0.8f, 0.8f, 1});
    engine::GameObject* icon = UiBuilder::Node(object, "Icon", {0, 0.5f}, {8, 0}, {44, 44}, {0, 0.5f});
    UiBuilder::AddImage(icon, gem ? ArtPaths::kIconGem : ArtPaths::kIconGold)->SetRaycastTarget(false);
    engine::GameObject* text = UiBuilder::Fill(object, "Price", 54, 4, 8, 4);
    *price = UiBuilder::AddText(text, "0", 26, engine::Color::White(), engine::TextAnchor::MiddleCenter,
                                engine::FontStyle::Bold);
    return button;
}

void MenuPartsBuilder::TapOrHold(engine::Button* button, std::function<void()> tap, std::function<bool()> repeat) {
    auto* hold = button->gameObject()->AddComponent<engine::HoldRepeat>();
    hold->SetAction(std::move(repeat));
    // The hold is reached through a handle: if that component is gone by the time of the click,
    // the click counts as a plain tap.
    button->OnClick().AddListener([hold = engine::Handle<engine::HoldRepeat>(hold), tap = std::move(tap)] {
        if (engine::HoldRepeat* h = hold.Get(); h && h->Repeated()) return;
        tap();
    });
}

SpriteAnimation* MenuPartsBuilder::Sparkle(engine::GameObject* parent, engine::Vec2 position, float size) {
    engine::GameObject* object = UiBuilder::Node(parent, "Effect", {0.5f, 0.5f}, position, {size, size});
    engine::Image* image = UiBuilder::AddImage(object, "");
    image->SetRaycastTarget(false);
    auto* effect = object->AddComponent<SpriteAnimation>();
    effect->_image = image;
    // Frames are loaded in number order from the family named "LevelUp"; without such a family the
    // list stays empty.
    for (const ArtPaths::EffectFamily& family : ArtPaths::kEffects) {
        if (family.name != "LevelUp") continue;
        for (int frame = 0; frame < family.frames; ++frame)
            effect->_arrSprite.push_back(engine::SpriteProvider::Load(ArtPaths::Effect(family.name, frame)));
    }
    object->SetActive(false);
    return effect;
}

} // namespace game
