// The interface controller in the boss scene: it selects no menu, so the menus it may know stay
// as the scene made them, and the tab bar is not touched.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/save/save_fixture.h"
#include "game/ui/ui_bottom_tab.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

class UIManagerBossTest : public save_test::SaveFixture {};

TEST_F(UIManagerBossTest, InTheBossSceneNoMenuIsSelected) {
    Start();
    engine::GameObject* weapon = engine::GameObject::Create("WeaponMenu");
    engine::GameObject* enchant = engine::GameObject::Create("EnchantMenu");
    auto* tab = engine::GameObject::Create("BottomTab")->AddComponent<UIBottomTab>();
    engine::GameObject* highlight = engine::GameObject::Create("Highlight");
    tab->_listTab.push_back(highlight->AddComponent<engine::Image>());
    auto* ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    ui->_curSceneState = eSceneState::Boss;
    ui->_weaponMenuObject = weapon;
    ui->_enchantMenuObject = enchant;
    ui->_bottomTab = tab;
    ui->_bottonTab = tab;
    driver.StepFrames(2);

    EXPECT_EQ(UIManager::instance(), ui);
    EXPECT_TRUE(weapon->ActiveSelf());
    EXPECT_TRUE(enchant->ActiveSelf()) << "a Main start would have hidden every menu but the weapon menu";
    EXPECT_TRUE(highlight->ActiveSelf()) << "the tab bar is left alone";
    EXPECT_EQ(ui->BeforeMenu(), 0);
    EXPECT_EQ(ui->MyRoom(), nullptr);
}

} // namespace
} // namespace game
