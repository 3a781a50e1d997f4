/*
 * Feeds buffers of one constant value into an AudioMixer, so each output sample is a simple sum of
 * value times volume over the active voices. Voices are started, changed and stopped by id between
 * calls to Mix, which moves them forward by the frames it writes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.h"

using namespace engine;

namespace {

SoundPtr Constant(float value, std::size_t length) {
    auto b = std::make_shared<SoundBuffer>();
    b->name = "c";
    b->samples.assign(length, value);
    return b;
}

std::vector<float> Mix(AudioMixer& m, std::size_t frames) {
    // Filled with 99 so that a sample Mix fails to overwrite, or adds to, shows up, even when the
    // right answer is silence.
    std::vector<float> out(frames, 99.0f);
    m.Mix(out.data(), frames);
    return out;
}

TEST(AudioMixer, SumsVoicesEndsOneShotsAndWrapsLoops) {
    AudioMixer m;
    const VoiceId shot = m.Start(Constant(0.5f, 3), 0.5f, false);
    const VoiceId loop = m.Start(Constant(0.1f, 2), 1.0f, true);
    // 0.5 * 0.5 + 0.1 = 0.35 while the 3-sample shot lasts, then 0.1 from the loop alone, which
    // wraps after 2 samples.
    EXPECT_EQ(Mix(m, 4), (std::vector<float>{0.35f, 0.35f, 0.35f, 0.1f}));
    EXPECT_FALSE(m.IsPlaying(shot));
    EXPECT_TRUE(m.IsPlaying(loop));
    m.SetVolume(loop, 2);
    EXPECT_EQ(Mix(m, 3), (std::vector<float>{0.2f, 0.2f, 0.2f}));
    m.SetPaused(loop, true);
    // A paused voice adds nothing but still exists until Stop.
    EXPECT_EQ(Mix(m, 2), (std::vector<float>{0, 0}));
    m.Stop(loop);
    EXPECT_EQ(m.VoiceCount(), 0u);
    // A null or empty buffer gets no voice and returns id 0.
    EXPECT_EQ(m.Start(nullptr, 1, false), 0u);
    EXPECT_EQ(m.Start(Constant(1, 0), 1, false), 0u);
}

TEST(AudioMixer, ClipsAndReplacesTheOldestOneShotWhenFull) {
    AudioMixer m;
    const VoiceId music = m.Start(Constant(0.9f, 10), 1, true);
    const VoiceId first = m.Start(Constant(0.9f, 10), 1, false);
    for (std::size_t i = 2; i < AudioMixer::kMaxVoices; ++i) m.Start(Constant(0.01f, 10), 1, false);
    // The mixer is full here. The music is older but loops, so the oldest one-shot gives way and
    // the count stays at the limit.
    const VoiceId extra = m.Start(Constant(0.01f, 10), 1, false);
    EXPECT_NE(extra, 0u);
    EXPECT_TRUE(m.IsPlaying(music));
    EXPECT_FALSE(m.IsPlaying(first));
    EXPECT_EQ(m.VoiceCount(), AudioMixer::kMaxVoices);
    m.Start(Constant(0.9f, 10), 1, false);
    // The two voices at 0.9 alone sum to 1.8, which is cut to 1.
    EXPECT_EQ(Mix(m, 1).front(), 1.0f);
}

} // namespace
