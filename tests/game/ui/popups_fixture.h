#pragma once
// The message surfaces as the main scene builds them: the shipped tables (for the localised
// labels), the drawn art, an overlay canvas, input with the event system for real taps, and
// the event bus pumped by the frames. Builders run inside a construction batch, as in a scene
// load, so every component wakes after the wiring.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "engine/core/frame_driver.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/sprite_provider.h"
#include "engine/store/text_assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/event_manager.h"
#include "game/scenes/popup_art.h"

namespace game::test {

class PopupsTest : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60;

    static void SetUpTestSuite() {
        engine::Paths::SetAssetDir(IDLEMERGE_ASSET_DIR);
        engine::TextAssets::ClearPut();
        ASSERT_TRUE(GameDataManager::Create());
    }
    static void TearDownTestSuite() { GameDataManager::Destroy(); }

    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::SpriteProvider::ClearRegistry();
        PopupArt::Register();
        EventManager::Instance().Clear(true);
        EventManager::Instance().Init();
        canvas = engine::GameObject::Create("Canvas");
        engine::RectTransform::Ensure(canvas);
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        driver.StepFrames(1); // drain the bus queues left by the test
        EventManager::Instance().Release();
        EventManager::Instance().Clear(true);
        engine::Templates::ClearRegistry();
        engine::SpriteProvider::ClearRegistry();
        engine::Log::SetQuiet(false);
    }

    // Runs a builder as a scene load does: its components wake once it has returned.
    template <typename Build>
    static auto Built(Build&& build) {
        engine::World::Batch batch;
        return std::forward<Build>(build)();
    }

    // A finger tap on the middle of the object, one input event per frame.
    void Tap(const engine::GameObject* object) {
        ASSERT_TRUE(object);
        const engine::Vec2 centre = object->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        input.Enqueue(engine::InputEvent::PointerDown(0, centre));
        driver.StepFrames(1);
        input.Enqueue(engine::InputEvent::PointerUp(0, centre));
        driver.StepFrames(1);
    }

    static bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
    static std::string Local(std::string_view key) { return GameDataManager::instance()->GetStringData(key); }

    engine::World world;
    engine::FrameDriver driver{world, kStep};
    engine::InputSystem input{world};
    engine::EventSystem events{world, input};
    engine::GameObject* canvas = nullptr;
};

} // namespace game::test
