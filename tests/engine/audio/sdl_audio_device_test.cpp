/*
 * Opens a real SDL device on SDL's dummy driver and walks one looping voice through start, volume,
 * pause and stop, checking its state and not its sound.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/audio/synth.h"
#include "engine/backend/sdl/sdl_audio_device.h"

using namespace engine;

namespace {

TEST(SdlAudioDevice, OpensOnTheDummyDriverAndKeepsItsVoices) {
    // Must come before Open, since SDL reads the variable when it starts audio; the 1 replaces a
    // value already set.
    setenv("SDL_AUDIODRIVER", "dummy", 1); // no speakers needed
    std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(22050);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->SampleRate(), 22050);
    auto music = std::make_shared<SoundBuffer>(
        Synth::Render("loop", SoundRecipe().Add(SynthTone(Waveform::Sine, 220, 0.5f)), device->SampleRate()));
    const VoiceId id = device->Start(music, 0.5f, true);
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(device->IsPlaying(id));
    device->SetVolume(id, 0.2f);
    device->SetPaused(id, true);
    // Paused still counts as playing; Stop is what ends the voice.
    EXPECT_TRUE(device->IsPlaying(id));
    device->Stop(id);
    EXPECT_FALSE(device->IsPlaying(id));
}

} // namespace
