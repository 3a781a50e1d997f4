// The level-up and the mercenary-get popups.
#include <gtest/gtest.h>

#include "engine/core/layers.h"
#include "engine/core/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frame/util_string.h"
#include "game/ui/ui_level_up_popup.h"
#include "game/ui/ui_mercenary_get_popup.h"
#include "tests/game/battle/battle_scene_fixture.h"

namespace game {
namespace {

using PopupTest = test::BattleSceneTest;

TEST_F(PopupTest, LevelUpShowsTheWeaponAndRunsItsActionOnceOnDismissal) {
    Build();
    Frames(1);
    UILevelUpPopup& popup = *UILevelUpPopup::instance();
    int actions = 0;
    // The same number serves twice: it fills the level-up text and selects the weapon whose name
    // and icon are shown.
    popup.ShowPet(4, [&] { ++actions; });
    EXPECT_TRUE(popup._thisObj->ActiveSelf());
    EXPECT_EQ(popup._info->GetText(), Util_String::Format(Data().GetStringData("Character_Levelup_Text"), {"4"}));
    EXPECT_EQ(popup._name->GetText(), Data().GetStringData(Data().GetWeaponData(4)->Weapon_Name_StringID));
    EXPECT_EQ(popup._icon->Sprite()->Path(), Data().GetWeaponData(4)->Weapon_Icon_Image);
    popup.OnCancel();
    // The popup is still visible while it closes, so a second tap can arrive; the action must
    // already be used up by then.
    popup.OnCancel();
    EXPECT_EQ(actions, 1);
    // Brackets the closing time: still shown after 0.4 s, gone by 0.6 s.
    RunFor(0.4);
    EXPECT_TRUE(popup._thisObj->ActiveSelf());
    RunFor(0.2);
    EXPECT_FALSE(popup._thisObj->ActiveSelf());
}

TEST_F(PopupTest, MercenaryGetShowsItsFigureOnTheFrontLayerAndReplacesTheLastOne) {
    // Small templates are registered under the two figure paths before the popup asks for them.
    // Each has a child, so the layer check can look below the root of the figure.
    for (const char* path : {"Mercenary/UiCharacter/Gladiator01", "Mercenary/UiCharacter/Assassin01"})
        engine::Templates::Register(path, [](engine::GameObject& root) { engine::GameObject::Create("Body", &root); });
    Build();
    Frames(1);
    UIMercenaryGetPopup& popup = *UIMercenaryGetPopup::instance();
    EXPECT_FALSE(popup._thisObj->ActiveSelf());
    // Null data must leave the popup closed rather than open it without a figure.
    popup.ShowOKPopup(nullptr, "", nullptr);
    EXPECT_FALSE(popup._thisObj->ActiveSelf());

    const MercenaryResourceData* gladiator = Data().GetMercenaryResourceData(eMercenary::Gladiator01);
    // An empty label makes the button fall back to the shared confirm text; the later call passes
    // its own label.
    popup.ShowOKPopup(gladiator, "", nullptr);
    EXPECT_TRUE(popup._thisObj->ActiveSelf());
    EXPECT_EQ(popup._okBtn->Child(0)->GetComponent<engine::Text>()->GetText(), Data().GetStringData("CommonPopup_Button_Confirm"));
    engine::GameObject* figure = popup._createPos->Child(0);
    EXPECT_EQ(figure->Name(), "Gladiator01");
    // The layer has to reach the children too, as setting it on the figure's root alone would
    // leave Body behind.
    EXPECT_EQ(figure->Child(0)->Layer(), engine::Layers::NameToLayer("Front_UI"));

    bool confirmed = false;
    // Shown again without closing first, so the earlier figure has to be removed by this call.
    popup.ShowOKPopup(Data().GetMercenaryResourceData(eMercenary::Assassin01), "OK!", [&] { confirmed = true; });
    // Gives the removal of the old figure a frame to finish before the children are counted.
    Frames(1);
    ASSERT_EQ(popup._createPos->ChildCount(), 1u);
    EXPECT_EQ(popup._createPos->Child(0)->Name(), "Assassin01");
    EXPECT_EQ(popup._okBtn->Child(0)->GetComponent<engine::Text>()->GetText(), "OK!");
    popup.OnOk();
    EXPECT_TRUE(confirmed);
    RunFor(0.6);
    EXPECT_FALSE(popup._thisObj->ActiveSelf());
}

} // namespace
} // namespace game
