// "Main" on a screen draws its art while it loads: after it became active, playing on and
// opening every menu and dialog draws no sprite for the first time (the provider counts and
// logs any); without a screen nothing is drawn ahead and nothing counts as late.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input_event.h"
#include "engine/render/sprite_provider.h"
#include "engine/render/sprite_workers.h"
#include "engine/store/save_store.h"
#include "game/art/art_paths.h"
#include "game/scenes/main_scene_art.h"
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
            if (line.find("drawn late") != std::string_view::npos || line.find("drawn at its first use") != std::string_view::npos)
                _late.emplace_back(line);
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

// The sprite workers draw "Main"'s art: the same pixels as drawn on one thread, the first
// second's art ready before the scene is active, the rest drawn in the background, and a menu
// opened before the workers reached its art drawing it at the open (counted and logged, not late).
class MainArtWorkersTest : public MainArtPreparationTest {
protected:
    void TearDown() override {
        MainArtPreparationTest::TearDown();
        engine::SpriteWorkers::SetThreads(_threadsBefore);
    }

    unsigned _threadsBefore = engine::SpriteWorkers::Threads();
};

TEST_F(MainArtWorkersTest, DrawingOnSeveralThreadsGivesTheSamePixelsAsOne) {
    LoadMain(1.0 / 60, MainBattleWorld::Screen::Headless);
    const std::vector<std::string> paths = MainSceneArt::All();

    engine::SpriteWorkers::SetThreads(0);
    engine::SpriteProvider::ClearCache();
    engine::SpriteWorkers::DrawNow(paths);
    std::vector<engine::SpritePtr> alone;
    for (const std::string& path : paths) alone.push_back(engine::SpriteProvider::Find(path));

    engine::SpriteWorkers::SetThreads(3);
    engine::SpriteProvider::ClearCache();
    engine::SpriteWorkers::DrawNow(paths);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        const engine::SpritePtr together = engine::SpriteProvider::Find(paths[i]);
        ASSERT_NE(alone[i], nullptr) << "no generator draws it";
        ASSERT_NE(together, nullptr);
        ASSERT_NE(together, alone[i]) << "drawn again, not kept from before";
        const engine::PixelImage& a = alone[i]->Image();
        const engine::PixelImage& b = together->Image();
        ASSERT_EQ(a.Width(), b.Width());
        ASSERT_EQ(a.Height(), b.Height());
        EXPECT_EQ(std::memcmp(a.Data(), b.Data(), sizeof(engine::Rgba8) * static_cast<std::size_t>(a.Width() * a.Height())), 0);
        EXPECT_EQ(together->Pivot().x, alone[i]->Pivot().x);
        EXPECT_EQ(together->Pivot().y, alone[i]->Pivot().y);
    }
    EXPECT_EQ(engine::SpriteProvider::LateDrawCount(), 0u) << Late();
}

// With no worker nothing of the background list is drawn until asked for: what the first
// second shows comes from the load's own list, and a menu opened early draws its art at the open.
TEST_F(MainArtWorkersTest, TheFirstSecondNeedsNothingOfTheBackgroundAndAMenuOpenedEarlyDrawsItsArtAtTheOpen) {
    engine::SpriteWorkers::SetThreads(0);
    ASSERT_TRUE(engine::Stores::Save().SaveInt(engine::SaveStore::Identifier(SaveData::filename, "Stage"), 70)); // menus open
    LoadMain(1.0 / 60, MainBattleWorld::Screen::Headless);
    const std::size_t queued = engine::SpriteWorkers::Pending();
    ASSERT_GT(queued, 0u);
    RunFor(1);
    EXPECT_EQ(engine::SpriteProvider::DrawnAtUseCount(), 0u) << Late();
    EXPECT_EQ(engine::SpriteWorkers::Pending(), queued);

    ASSERT_TRUE(TapOn("Tab_MyRoom"));
    RunFor(0.5);
    EXPECT_GT(engine::SpriteProvider::DrawnAtUseCount(), 0u);
    EXPECT_EQ(engine::SpriteWorkers::Pending(), queued - engine::SpriteProvider::DrawnAtUseCount());
    EXPECT_EQ(engine::SpriteProvider::LateDrawCount(), 0u) << Late();
    EXPECT_NE(Late().find("sprite \"Costume/"), std::string::npos) << Late();
}

TEST_F(MainArtWorkersTest, TheWorkersDrawTheBackgroundListSoMenusFindTheirArtDrawn) {
    engine::SpriteWorkers::SetThreads(2);
    ASSERT_TRUE(engine::Stores::Save().SaveInt(engine::SaveStore::Identifier(SaveData::filename, "Stage"), 70));
    LoadMain(1.0 / 60, MainBattleWorld::Screen::Headless);
    engine::SpriteWorkers::Wait();
    EXPECT_EQ(engine::SpriteWorkers::Pending(), 0u);
    for (const char* tab : {"Tab_Weapon", "Tab_MyRoom", "Tab_Mercenary"}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(TapOn(tab));
        RunFor(0.7);
    }
    EXPECT_EQ(engine::SpriteProvider::DrawnAtUseCount(), 0u) << Late();
    EXPECT_EQ(engine::SpriteProvider::LateDrawCount(), 0u) << Late();
}

}  // namespace
}  // namespace game::test
