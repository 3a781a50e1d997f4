/*
 * Plays registered sounds through an AudioController into a NullAudioDevice, which keeps a history
 * of voices instead of making sound. The volume a voice gets is the recipe's gain times its
 * category's volume, and 0 while muted; the tests read it back from the device. Voices are
 * numbered from 1 in the order they start, which is why plain numbers are used as ids. The
 * controller also registers itself as the current instance, which the static Play relies on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_controller.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

// The gain is set on the whole recipe, so it becomes the sound's own volume factor in the expected
// values below.
SoundRecipe Beep(float gain = 1) { return SoundRecipe().Gain(gain).Add(SynthTone(Waveform::Sine, 440, 0.05f)); }

struct Audio : ::testing::Test {
    // The controller owns the device through its unique_ptr. The raw pointer is kept for reading
    // results and is valid as long as the controller lives; it is declared first because the
    // controller is built from it.
    NullAudioDevice* device = new NullAudioDevice();
    AudioController controller{std::unique_ptr<AudioDevice>(device)};

    void SetUp() override {
        controller.AddCategory("BGM_Main");
        controller.AddCategory("SFX_Battle", 0.5f);
        controller.AddCategory("UI");
        controller.RegisterSound("Pet_Hit", Beep(0.8f), "SFX_Battle");
        controller.RegisterSound("ERROR", Beep(), "UI");
        controller.RegisterSound("MainTheme", Beep(0.5f), "BGM_Main");
        controller.RegisterSound("BossTheme", Beep(), "BGM_Main");
    }
};

TEST_F(Audio, OneShotsPlayByNameWithTheirCategoryVolume) {
    EXPECT_EQ(AudioController::Instance(), &controller);
    // The static call has to reach the fixture's controller, so both ways of playing end up in one
    // history.
    AudioController::Play("Pet_Hit");
    controller.PlaySound("ERROR");
    ASSERT_EQ(device->History().size(), 2u);
    EXPECT_EQ(device->PlayedNames(), (std::vector<std::string>{"Pet_Hit", "ERROR"}));
    // Gain 0.8 times the category's 0.5 gives 0.4; ERROR has 1 for both.
    EXPECT_FLOAT_EQ(device->History()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(device->History()[1].volume, 1.0f);
    EXPECT_FALSE(device->History()[0].loop);
}

TEST_F(Audio, UnknownNamesAreLoggedOncePlayNothing) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Voice id 0 means that nothing was started.
    EXPECT_EQ(controller.PlaySound("Swoosh"), 0u);
    controller.PlaySound("Swoosh");
    // Sounds and music share the record of names already reported, so this third request logs
    // nothing either.
    controller.PlayMusic("Swoosh");
    Log::SetSink(nullptr);
    EXPECT_TRUE(device->History().empty());
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_TRUE(controller.CurrentMusic().empty());
}

TEST_F(Audio, CategoriesAreEnumerableAndTheirVolumesReachPlayingMusic) {
    controller.PlayMusic("MainTheme");
    const VoiceId music = 1;
    ASSERT_TRUE(device->IsPlaying(music));
    EXPECT_FLOAT_EQ(device->VolumeOf(music), 0.5f);

    // What the settings do: every category whose name holds "BGM" follows the music switch.
    for (const AudioCategory& c : controller.Categories())
        if (c.Name().find("BGM") != std::string::npos) controller.SetCategoryVolume(c.Name(), 0);
    // The change reaches a voice that is already playing. It goes silent but is not stopped, so
    // raising the category again brings it back at 0.5.
    EXPECT_FLOAT_EQ(device->VolumeOf(music), 0);
    EXPECT_FLOAT_EQ(controller.GetCategory("SFX_Battle")->Volume(), 0.5f);
    controller.SetCategoryVolume("BGM_Main", 1);
    EXPECT_FLOAT_EQ(device->VolumeOf(music), 0.5f);
    // Category volumes are limited to 1, so 7 is stored as 1.
    controller.SetCategoryVolume("SFX_Battle", 7);
    EXPECT_FLOAT_EQ(controller.GetCategory("SFX_Battle")->Volume(), 1);

    std::vector<std::string> names;
    for (const AudioCategory& c : controller.Categories()) names.push_back(c.Name());
    EXPECT_EQ(names, (std::vector<std::string>{"BGM_Main", "SFX_Battle", "UI"}));
    // Registering a sound under an unknown category creates that category, while asking for one
    // with GetCategory just returns null.
    controller.RegisterSound("Coin", Beep(), "SFX_Coins");
    EXPECT_NE(controller.GetCategory("SFX_Coins"), nullptr);
    EXPECT_EQ(controller.GetCategory("Voice"), nullptr);
}

TEST_F(Audio, OneMusicAtATimeWithPauseAndResume) {
    controller.PlayMusic("MainTheme");
    controller.PlayMusic("MainTheme"); // already playing: not restarted
    // Starting another track stops the first: voice 1 ends and voice 2 takes over.
    controller.PlayMusic("BossTheme");
    EXPECT_EQ(device->PlayedNames(), (std::vector<std::string>{"MainTheme", "BossTheme"}));
    EXPECT_FALSE(device->IsPlaying(1));
    EXPECT_TRUE(device->IsPlaying(2));
    EXPECT_EQ(controller.CurrentMusic(), "BossTheme");
    controller.PauseMusic();
    EXPECT_TRUE(device->IsPaused(2));
    controller.ResumeMusic();
    EXPECT_FALSE(device->IsPaused(2));
    // Stopping also clears the current name, unlike pausing, which keeps the voice.
    controller.StopMusic();
    EXPECT_FALSE(device->IsPlaying(2));
    EXPECT_TRUE(controller.CurrentMusic().empty());
}

TEST_F(Audio, MuteSilencesEverythingUntilLifted) {
    controller.PlayMusic("BossTheme");
    controller.SetMuted(true);
    EXPECT_FLOAT_EQ(device->VolumeOf(1), 0);
    // A sound started while muted still gets a voice, at volume 0, so it appears in the history.
    controller.PlaySound("ERROR");
    EXPECT_FLOAT_EQ(device->History().back().volume, 0);
    // The music kept its own volume while muted, and 1 comes back without a restart.
    controller.SetMuted(false);
    EXPECT_FLOAT_EQ(device->VolumeOf(1), 1);
}

// Uses no fixture because Audio would already have made a controller, and the first check needs
// there to be none.
TEST(AudioInstance, NoControllerMeansSilenceAndTheLastOneMadeIsCurrent) {
    EXPECT_EQ(AudioController::Instance(), nullptr);
    AudioController::Play("ERROR"); // nothing to play on, nothing breaks
    {
        AudioController outer(std::make_unique<NullAudioDevice>());
        {
            AudioController inner(std::make_unique<NullAudioDevice>());
            EXPECT_EQ(AudioController::Instance(), &inner);
        }
        // Destroying the inner controller hands the role back to the outer one; it does not leave
        // the instance empty.
        EXPECT_EQ(AudioController::Instance(), &outer);
    }
    EXPECT_EQ(AudioController::Instance(), nullptr);
}

} // namespace
