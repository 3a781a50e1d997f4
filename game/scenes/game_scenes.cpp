/*
 * Registers the art, sounds, templates and scenes under their names, and can start the program
 * directly in one of those scenes. RegisterGameScenes only fills the registries. StartInScene
 * relies on them: it checks the scene name, makes sure that the tables and the long-lived objects
 * exist, and then loads the scene, so registration has to come first.
 */
#include "game/scenes/game_scenes.h"

#include <string>

#include "engine/audio/audio_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/store/preferences.h"
#include "engine/store/stores.h"
#include "game/data/game_data_manager.h"
#include "game/frame/logo_manager.h"
#include "game/scenes/startup_templates.h"
#include "game/art/game_art.h"
#include "game/audio/battle_sounds.h"
#include "game/audio/interface_sounds.h"
#include "game/audio/zentile_sounds.h"
#include "game/scenes/battlefield_scene.h"
#include "game/scenes/boss_arena_builder.h"
#include "game/scenes/main_boss_scene.h"
#include "game/art/art_preparation.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/main_scene_art.h"
#include "game/scenes/my_room_template.h"
#include "game/scenes/popup_art.h"
#include "game/scenes/popup_canvases_builder.h"
#include "game/scenes/shop_panel_builder.h"
#include "game/scenes/startup_scenes.h"
#include "game/scenes/weapon_menu_builder.h"
#include "game/scenes/zentile_scene.h"

namespace game {

void RegisterGameScenes() {
    RegisterGameArt();
    PopupArt::Register();
    // Without an audio controller the sounds are skipped and the rest is still registered; a
    // controller made later gets no sounds until this runs again.
    if (engine::AudioController* audio = engine::AudioController::Instance()) {
        InterfaceSounds::Register(*audio);
        BattleSounds::Register(*audio);
        ZentileSounds::Register(*audio);
    }
    StartupScenes::Register();
    PopupCanvasesBuilder::RegisterCharPopupTemplate();
    RegisterBattlefieldTemplates();
    WeaponMenuBuilder::RegisterTemplates();
    MyRoomTemplate::Register();
    ShopPanelBuilder::RegisterTemplate();
    BossArenaBuilder::RegisterTemplates();
    // The main scene also registers a function for its art preparation steps, split into a first
    // and a later group. The two scenes below register only a builder.
    engine::SceneManager::Register(std::string(MainScene::kName), &MainScene::Build,
                                   [] { return ArtPreparation::Steps(MainSceneArt::FirstSecond(), MainSceneArt::Later()); });
    engine::SceneManager::Register(std::string(MainBossScene::kName), &MainBossScene::Build);
    engine::SceneManager::Register(std::string(ZentileScene::kName), [] { ZentileScene::Build(Zentile::PlayMode::Round); });
}

engine::Status StartInScene(std::string_view name) {
    // Checked before anything is made, so an unknown name leaves no managers behind.
    if (!engine::SceneManager::IsRegistered(name))
        return engine::Status::Fail("--start-scene: no scene \"" + std::string(name) + "\"");
    // Create runs only when there is no data manager yet. If it fails, the function returns before
    // a template is instantiated.
    if (!GameDataManager::instance() && !GameDataManager::Create())
        return engine::Status::Fail("the tables did not load");
    {
        // The inner braces end the batch before the name is set and the scene is loaded. An object
        // whose tag is already present is left alone, so none is made twice.
        engine::World::Batch batch;
        for (const StartupTemplates::LongLived& entry : StartupTemplates::kAll)
            if (!engine::GameObject::FindWithTag(entry.tag)) engine::Templates::Instantiate(entry.path);
    }
    GameDataManager::instance()->SetMyName(engine::Stores::Prefs().GetString(LogoManager::kMyNameKey, ""));
    engine::Log::Info("starting in scene " + std::string(name));
    engine::SceneManager::LoadScene(name);
    return engine::Status::Ok();
}

} // namespace game
