/*
 * Checks that AudioManager turns the stored music_on and sound_on preferences into category
 * volumes, and that LogoSound starts its clip only when music is on. The fixture owns an
 * AudioController on a null device, and a registered scene builds its objects when it is loaded. A
 * preference therefore has to be written before the load, and LoadScene steps one frame before the
 * volumes are read.
 */
#include "game/frame/audio_manager.h"

#include <gtest/gtest.h>

#include "engine/platform/screen_sleep.h"

#include "engine/audio/audio_controller.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/time.h"
#include "game/frame/logo_sound.h"
#include "startup_fixture.h"

namespace game {
namespace {

using engine::SceneManager;
using engine::Stores;

class AudioManagerTest : public test::StartupTest {
protected:
    void SetUp() override {
        test::StartupTest::SetUp();
        // Half volume is neither 0 nor 1, the two values a switch gives, so a category the manager
        // did not touch fails the volume checks.
        for (const char* category : {"BGM", "BGM_Boss", "SFX", "UI"}) audio.AddCategory(category, 0.5f);
        SceneManager::Register("Scene", [] { engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>(); });
    }

    void LoadScene() {
        ASSERT_TRUE(SceneManager::LoadScene("Scene"));
        driver.StepFrames(1);
    }
    float VolumeOf(std::string_view category) const { return audio.GetCategory(category)->Volume(); }

    engine::AudioController audio{std::make_unique<engine::NullAudioDevice>()};
};

TEST_F(AudioManagerTest, MusicSwitchDrivesTheBgmCategoriesAndTheSoundSwitchTheRest) {
    struct Case {
        int musicOn, soundOn;
    };
    // All four pairs, to show that the switches do not affect each other: with music 0 and sound
    // 1, BGM and BGM_Boss go to 0 while SFX and UI go to 1. The scene is loaded again for each
    // pair, so the volumes must follow preferences changed since the last load.
    for (const Case c : {Case{1, 1}, Case{0, 1}, Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "music " << c.musicOn << " sound " << c.soundOn);
        ASSERT_TRUE(Stores::Prefs().SetInt("music_on", c.musicOn));
        ASSERT_TRUE(Stores::Prefs().SetInt("sound_on", c.soundOn));
        LoadScene();
        ASSERT_TRUE(AudioManager::instance);
        EXPECT_EQ(AudioManager::instance->musicOn(), c.musicOn);
        EXPECT_EQ(AudioManager::instance->soundOn(), c.soundOn);
        EXPECT_EQ(AudioManager::instance->ac, &audio);
        EXPECT_EQ(VolumeOf("BGM"), c.musicOn);
        EXPECT_EQ(VolumeOf("BGM_Boss"), c.musicOn);
        EXPECT_EQ(VolumeOf("SFX"), c.soundOn);
        EXPECT_EQ(VolumeOf("UI"), c.soundOn);
    }
}

TEST_F(AudioManagerTest, AbsentPreferencesMeanEverythingOn) {
    LoadScene();
    EXPECT_EQ(AudioManager::instance->musicOn(), 1);
    EXPECT_EQ(AudioManager::instance->soundOn(), 1);
    EXPECT_EQ(AudioManager::instance->notification(), 1);
    for (const char* category : {"BGM", "BGM_Boss", "SFX", "UI"}) EXPECT_EQ(VolumeOf(category), 1.0f) << category;
}

TEST_F(AudioManagerTest, LogoMusicPlaysOnlyWithMusicOn) {
    audio.RegisterSound("BGM_Logo", engine::SoundRecipe().Add(engine::SynthTone(engine::Waveform::Sine, 440, 0.1f)), "BGM");
    SceneManager::Register("Logo", [] {
        engine::GameObject::Create("LogoSound")->AddComponent<LogoSound>()->_clip = "BGM_Logo";
    });
    for (const int musicOn : {1, 0}) {
        SCOPED_TRACE(musicOn);
        // The first round leaves BGM_Logo as the current music; if it stayed, the round with music
        // off could not show that nothing was started.
        audio.StopMusic();
        ASSERT_TRUE(Stores::Prefs().SetInt("music_on", musicOn));
        // Set away from 60, as the sleep flag below is set to false, so that the values found
        // after the load can only come from the logo scene.
        engine::Time::SetTargetFrameRate(30);
        bool appliedNeverSleep = false;
        engine::ScreenSleep::SetSwitch([&](bool neverSleep) { appliedNeverSleep = neverSleep; });
        engine::ScreenSleep::SetNeverSleep(false);
        ASSERT_TRUE(SceneManager::LoadScene("Logo"));
        // The switch refers to the local appliedNeverSleep, so it has to be removed before that
        // variable goes out of scope.
        engine::ScreenSleep::SetSwitch(nullptr);
        EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
        EXPECT_TRUE(appliedNeverSleep) << "the logo scene keeps the screen awake";
        EXPECT_EQ(audio.CurrentMusic(), musicOn ? "BGM_Logo" : "");
    }
}

} // namespace
} // namespace game
