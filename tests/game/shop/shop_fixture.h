#pragma once
// A small main scene for the timers: the shipped tables, stores in a scratch folder, the
// player's save, the two common popups, the buff panel and the quest popup, on a fixed clock.
// Restart() tears the scene down and builds it again from the files, as quitting and starting
// the game does; Away() moves the clock while no frame runs, as the device does while the game
// is closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/frame_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/world.h"
#include "engine/store/stores.h"
#include "engine/store/text_assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/data/game_data_manager.h"
#include "game/frame/event_manager.h"
#include "game/save/save_data.h"
#include "game/scenes/common_popups_builder.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_common_popup2.h"
#include "game/ui/ui_my_info.h"
#include "game/ui/ui_quest_popup.h"
#include "tests/engine/store/store_test_support.h"
#include "tests/game/log_lines.h"

namespace game::test {

class ShopTest : public ::testing::Test {
public:
    static constexpr double kStep = 1.0 / 60;
    static inline const engine::DateTime kStart = engine::DateTime::FromCivil(2026, 12, 24, 20, 0, 0);

    static void SetUpTestSuite() {
        engine::Paths::SetAssetDir(IDLEMERGE_ASSET_DIR);
        engine::TextAssets::ClearPut();
        ASSERT_TRUE(GameDataManager::Create());
    }
    static void TearDownTestSuite() { GameDataManager::Destroy(); }

protected:
    void SetUp() override {
        engine::Clock::SetFixed(kStart);
        ASSERT_TRUE(engine::Stores::Open(_folder.Path()));
        EventManager::Instance().Clear(true);
        EventManager::Instance().Init();
        BuildScene();
    }
    void TearDown() override {
        DestroyScene();
        EventManager::Instance().Release();
        EventManager::Instance().Clear(true);
        engine::Stores::Close();
        engine::Clock::UseSystem();
    }

public:
    // Adds a component on a new object of the scene; `wire` sets its fields before it wakes.
    template <typename T>
    T* Add(const char* name, const std::function<void(T&)>& wire = nullptr) {
        engine::World::Batch batch;
        T* component = engine::GameObject::Create(name, root)->AddComponent<T>();
        if (wire) wire(*component);
        return component;
    }
    // The scene's parts rebuilt from the files; the components the test adds again come after.
    void Restart() {
        DestroyScene();
        BuildScene();
    }
    void Away(double seconds) { engine::Clock::Advance(seconds); }
    void Frames(long long n) { driver.StepFrames(n); }
    // Game seconds (scaled by the game speed), and real seconds.
    void RunFor(double seconds) { driver.RunFor(seconds); }
    void RunReal(double seconds) { driver.StepFrames(static_cast<long long>(seconds / kStep + 0.5)); }

    SaveData& Save() { return *SaveData::instance(); }
    static float Constant(const char* key) { return GameDataManager::instance()->GetConstantsData(key)->Value; }
    static std::string Local(std::string_view key) { return GameDataManager::instance()->GetStringData(key); }
    static bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
    bool PopupShows(std::string_view key) const { return Shown(popups.popup->_thisObj.Get()) && popups.popup->Info() == Local(key); }
    bool Popup2Shows(const std::string& text) const {
        return Shown(popups.popup2->_thisObj.Get()) && popups.popup2->Info() == text;
    }
    // Answers the open yes-no popup and lets its close run out.
    void Yes() {
        popups.popup->OnYes();
        RunFor(1);
    }
    void No() {
        popups.popup->OnCancel();
        RunFor(1);
    }

    engine::store_test::ScratchFolder _folder;
    LogLines log;
    engine::World world;
    engine::FrameDriver driver{world, kStep};
    engine::GameObject* root = nullptr;
    CommonPopupsBuilder::Popups popups{};
    UIMyInfo* myInfo = nullptr;
    UIQuestPopup* quests = nullptr;

private:
    void BuildScene() {
        {
            engine::World::Batch batch;
            root = engine::GameObject::Create("Scene");
            engine::GameObject::Create("SaveData", root)->AddComponent<SaveData>();
            engine::GameObject* canvas = engine::GameObject::Create("Canvas", root);
            engine::RectTransform::Ensure(canvas);
            canvas->AddComponent<engine::Canvas>();
            popups = CommonPopupsBuilder::BuildCommonPopups(canvas);
            engine::GameObject* info = engine::GameObject::Create("MyInfo", root);
            myInfo = info->AddComponent<UIMyInfo>();
            myInfo->_buffGold = engine::GameObject::Create("BuffGold", info);
            myInfo->_buffExp = engine::GameObject::Create("BuffExp", info);
            myInfo->_buffSpeed = engine::GameObject::Create("BuffSpeed", info);
            engine::GameObject* questRoot = engine::GameObject::Create("QuestPopup", root);
            quests = questRoot->AddComponent<UIQuestPopup>();
            quests->_thisObj = questRoot;
        }
        quests->_thisObj->SetActive(false);
        Frames(1);
    }
    void DestroyScene() {
        if (!root) return;
        engine::Object::Destroy(root);
        Frames(1);
        root = nullptr;
    }
};

} // namespace game::test
