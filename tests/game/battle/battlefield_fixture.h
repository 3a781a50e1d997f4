#pragma once
// The battle scene with its battlefield as the game builds them: the mercenaries, the monster
// templates, the melee hit effects and the effect service; a silent audio device that records
// what plays, trigger contacts, a seeded random source and a fixed frame step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_controller.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/time.h"
#include "engine/physics2d/contact_system_2d.h"
#include "game/audio/battle_sounds.h"
#include "game/battle/hero.h"
#include "game/scenes/battlefield_scene.h"
#include "tests/game/battle/battle_scene_fixture.h"

namespace game::test {

class BattlefieldTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        RegisterBattlefieldTemplates();
        auto device = std::make_unique<engine::NullAudioDevice>();
        _device = device.get();
        audio = std::make_unique<engine::AudioController>(std::move(device));
        BattleSounds::Register(*audio);
    }
    void TearDown() override {
        contacts.reset();
        BattleSceneTest::TearDown();
        audio.reset();
    }

    // Builds the battle and its battlefield; it starts on the next frame.
    void BuildField(double step = 1.0 / 60) {
        if (!world) CreateData();
        driver = std::make_unique<engine::FrameDriver>(*world, step);
        contacts = std::make_unique<engine::ContactSystem2D>(*world);
        engine::World::Batch batch;
        scene = BuildBattleScene(eSceneState::Main);
        field = BuildBattlefield(scene);
    }
    // Starts the battle with the character's own attacks stopped and a monster that does not
    // die, so every change of its hit points is a mercenary hit.
    void StartWithMercenariesOnly(double step = 1.0 / 60) {
        BuildField(step);
        Frames(1);
        Gm().PlayIdleAni();
        Gm()._curMonsterHp = Gm()._curMonsterMaxHp = kEndlessHp;
    }
    // Game times of the monster's hit point drops within the next `seconds`.
    std::vector<double> HitTimes(double seconds) {
        std::vector<double> hits;
        const double end = engine::Time::GameTime() + seconds;
        float hp = Gm().CurMonsterHp();
        while (engine::Time::GameTime() < end) {
            Frames(1);
            if (Gm().CurMonsterHp() < hp) hits.push_back(engine::Time::GameTime());
            hp = Gm().CurMonsterHp();
        }
        return hits;
    }
    std::vector<std::string> Played() const { return _device->PlayedNames(); }
    Hero& Mercenary(eMercenary type) { return *field.mercenaries[static_cast<std::size_t>(type)]; }
    static std::size_t ActiveChildren(const engine::GameObject& pool) {
        std::size_t active = 0;
        for (std::size_t i = 0; i < pool.ChildCount(); ++i) active += pool.Child(i)->ActiveSelf() ? 1 : 0;
        return active;
    }

    // Large, yet small enough that a single-precision hit of a few points still shows.
    static constexpr float kEndlessHp = 1e6f;

    std::unique_ptr<engine::AudioController> audio;
    std::unique_ptr<engine::ContactSystem2D> contacts;
    Battlefield field;

private:
    engine::NullAudioDevice* _device = nullptr;
};

} // namespace game::test
