// "Main" on a screen draws its art while it loads: after it became active, playing on and
// opening every menu and dialog draws no sprite for the first time (the provider counts and
// logs any); without a screen nothing is drawn ahead and nothing counts as late.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input_event.h"
#include "engine/render/sprite_provider.h"
#include "engine/store/save_store.h"
#include "game/art/art_paths.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_level_up_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_pet.h"
#include "tests/game/battle/main_battle_fixture.h"

namespace game::test {
namespace {

class MainArtPreparationTest : public MainBattleTest {
protected:
    void SetUp() override {
        MainBattleTest::SetUp();
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
            if (line.find("drawn late") != std::string_view::npos) _late.emplace_back(line);
        });
    }

    // A tap on the active object of that name; false when there is none.
    bool TapOn(const char* name) {
        const engine::GameObject* object = engine::GameObject::Find(name);
        if (!object || !object->ActiveInHierarchy()) return false;
        Main().Tap(*object);
        return true;
    }

    std::string Late() const {
        std::string all;
        for (const std::string& line : _late) all += line + "\n";
        return all;
    }

    std::vector<std::string> _late;
};

TEST_F(MainArtPreparationTest, ANewPlayersFirstSecondsWithTheTutorialDialogDrawNothingLate) {
    for (const char* tutorial : {"Weapon", "Enchant", "MyRoom", "Mercenary"})
        ASSERT_TRUE(engine::Stores::Prefs().SetInt(tutorial, 0)); // the tutorial dialog opens at once
    LoadMain(1.0 / 60, MainBattleWorld::Screen::Headless);
    RunFor(8);
    ASSERT_TRUE(engine::GameObject::Find("PlayerDialog") && engine::GameObject::Find("PlayerDialog")->ActiveInHierarchy());
    EXPECT_EQ(engine::SpriteProvider::LateDrawCount(), 0u) << Late();
}

// A boss that outlasts its 60 s clock sends the player back a stage: that stage's monster was
// drawn while "Main" loaded.
TEST_F(MainArtPreparationTest, ABossThatOutlastsItsClockFallsBackToAStageDrawnBefore) {
    ASSERT_TRUE(engine::Stores::Save().SaveInt(engine::SaveStore::Identifier(SaveData::filename, "Stage"), 70));
    LoadMain(1.0 / 60, MainBattleWorld::Screen::Headless);
    ASSERT_EQ(Save().myWeapon, 1) << "weapon 1 cannot beat the boss of stage 70 in time";
    RunFor(65);
    ASSERT_EQ(Save().Stage, 69);
    EXPECT_EQ(engine::SpriteProvider::LateDrawCount(), 0u) << Late();
}

// Each opened in turn over a battle of a player far on, with time to animate, as a player would.
TEST_F(MainArtPreparationTest, OpeningEveryMenuAndDialogDrawsNothingLate) {
    ASSERT_TRUE(engine::Stores::Save().SaveInt(engine::SaveStore::Identifier(SaveData::filename, "Stage"), 70));
    LoadMain(1.0 / 60, MainBattleWorld::Screen::Headless);
    ASSERT_EQ(Save().Stage, 70);
    RunFor(2);
    struct Visit {
        const char* what;
        std::function<bool()> open;
    };
    const auto tap = [this](const char* name) { return [this, name] { return TapOn(name); }; };
    const std::vector<Visit> visits{
        {"enchant menu", tap("Tab_Enchant")},
        {"my room", tap("Tab_MyRoom")},
        {"mercenary menu", tap("Tab_Mercenary")},
        {"shop", tap("Tab_Shop")},
        {"weapon menu", tap("Tab_Weapon")},
        {"settings", tap("SettingButton")},
        {"work room", tap("WorkRoomButton")},
        {"mail", tap("MailButton")},
        {"daily quests", tap("QuestButton")},
        {"character dialog", [] { UIManager::instance()->ShowDialog("...", Emotion::ANGRY, nullptr); return true; }},
        {"common popup", [] { UICommonPopup::instance()->ShowOKPopup("...", "", nullptr, true); return true; }},
        {"level-up popup", [] { UILevelUpPopup::instance()->Show(2, nullptr); return true; }},
        {"pet book", [] { UIPet::Instance()->ShowPopup(); return true; }},
    };
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.what);
        ASSERT_TRUE(visit.open()) << "nothing to tap";
        RunFor(1.5);
        EXPECT_EQ(engine::SpriteProvider::LateDrawCount(), 0u) << Late();
        Main().Input().Enqueue(engine::InputEvent::KeyDown(engine::Key::Back));
        RunFor(0.7);
    }
}

TEST_F(MainArtPreparationTest, WithoutAScreenNothingIsDrawnAheadOrLate) {
    LoadMain(1.0 / 60);
    const std::size_t drawn = engine::SpriteProvider::CachedCount();
    ASSERT_NE(engine::SpriteProvider::Find(ArtPaths::WeaponIcon(40)), nullptr);
    EXPECT_GT(engine::SpriteProvider::CachedCount(), drawn) << "weapon 40's icon was not drawn ahead";
    RunFor(3);
    EXPECT_EQ(engine::SpriteProvider::LateDrawCount(), 0u) << Late();
}

}  // namespace
}  // namespace game::test
