/*
 * Checks that UIStartGamePopup writes the number of children under its coin holder into its text
 * as "x N" on creation. The popup is wired inside the function given to Built, and the result is
 * read after Built returns.
 */
#include "game/ui/ui_start_game_popup.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "popups_fixture.h"

namespace game {
namespace {

class UIStartGamePopupTest : public test::PopupsTest {};

TEST_F(UIStartGamePopupTest, CountsTheCoinsItHoldsWhenCreated) {
    engine::Text* text = nullptr;
    Built([&] {
        engine::GameObject* root = engine::GameObject::Create("StartGamePopup", canvas);
        auto* popup = root->AddComponent<UIStartGamePopup>();
        engine::GameObject* coins = engine::GameObject::Create("Coins", root);
        for (int i = 0; i < 3; ++i) engine::GameObject::Create("Coin", coins);
        text = engine::GameObject::Create("Count", root)->AddComponent<engine::Text>();
        // A placeholder that no count can produce, so the final text proves that the popup wrote
        // it.
        text->SetText("?");
        // Assigned after AddComponent and still counted, so the count must be taken only once the
        // wiring is done.
        popup->_coins = coins;
        popup->_textCoinCount = text;
        return popup;
    });
    EXPECT_EQ(text->GetText(), "x 3");
}

TEST_F(UIStartGamePopupTest, WithoutCoinsTheTextStays) {
    engine::Text* text = nullptr;
    Built([&] {
        engine::GameObject* root = engine::GameObject::Create("StartGamePopup", canvas);
        auto* popup = root->AddComponent<UIStartGamePopup>();
        text = engine::GameObject::Create("Count", root)->AddComponent<engine::Text>();
        text->SetText("x 0");
        // The coin holder is left unassigned here; creation must cope with that and keep the text.
        popup->_textCoinCount = text;
        return popup;
    });
    EXPECT_EQ(text->GetText(), "x 0");
}

} // namespace
} // namespace game
