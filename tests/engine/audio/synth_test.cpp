/*
 * Renders recipes to sample buffers at 8000 samples per second and measures the result: length,
 * peak, level at a given time, sign changes or share of high samples. Tones are placed on a
 * timeline and summed, so the buffer ends with the tone that ends last. Where a check depends on
 * the raw wave, the tone gets a flat envelope so that fades don't disturb the count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/synth.h"

using namespace engine;

namespace {

constexpr int kRate = 8000;

// Compares neighbours from index from up to to - 1. Zero counts as positive, so a sample that is
// exactly 0 adds no extra crossing.
int ZeroCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
    return n;
}

TEST(Synth, LengthFollowsTheLastToneAndPeakItsGain) {
    struct Case {
        const char* name;
        SoundRecipe recipe;
        std::size_t samples;
        float peakMin;
        float peakMax;
    };
    // Length is the latest end times the rate: the late square ends at 0.15 + 0.1 = 0.25 s, so
    // 2000 samples, and the two layers end at 0.3 s, so 2400. Two squares at 0.9 in step sum to
    // 1.8 and are cut to exactly 1. An empty recipe gives an empty buffer with peak 0.
    const Case cases[] = {
        {"sine", SoundRecipe().Add(SynthTone(Waveform::Sine, 440, 0.5f).Gain(0.5f)), 4000, 0.49f, 0.5f},
        {"late square", SoundRecipe().Add(SynthTone(Waveform::Square, 200, 0.1f).At(0.15f).Gain(0.3f)), 2000, 0.3f, 0.3f},
        {"two layers", SoundRecipe().Add(SynthTone(Waveform::Saw, 100, 0.2f)).Add(SynthTone(Waveform::Triangle, 300, 0.3f)),
         2400, 0.5f, 1.0f},
        {"clipped", SoundRecipe().Add(SynthTone(Waveform::Square, 50, 0.1f).Gain(0.9f)).Add(SynthTone(Waveform::Square, 50, 0.1f).Gain(0.9f)),
         800, 1.0f, 1.0f},
        {"noise", SoundRecipe().Add(SynthTone(Waveform::Noise, 0, 0.25f).Gain(0.4f)), 2000, 0.3f, 0.4f},
        {"empty", SoundRecipe(), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SoundBuffer b = Synth::Render(c.name, c.recipe, kRate);
        EXPECT_EQ(b.name, c.name);
        EXPECT_EQ(b.sampleRate, kRate);
        EXPECT_EQ(b.samples.size(), c.samples);
        EXPECT_GE(b.Peak(), c.peakMin);
        EXPECT_LE(b.Peak(), c.peakMax);
    }
}

TEST(Synth, LateToneLeavesSilenceBeforeIt) {
    const SoundBuffer b = Synth::Render("late", SoundRecipe().Add(SynthTone(Waveform::Square, 200, 0.1f).At(0.15f)), kRate);
    // 0.15 s * 8000 = 1200 samples of exact silence before the tone; sample 1300 lies well inside
    // it.
    for (std::size_t i = 0; i < 1200; ++i) ASSERT_EQ(b.samples[i], 0.0f) << i;
    EXPECT_NE(b.samples[1300], 0.0f);
}

TEST(Synth, EnvelopeRisesHoldsAndFades) {
    // Attack 0.1 s, decay 0.1 s, sustain level 0.5, release 0.2 s. A full-gain square has size 1
    // everywhere, so its absolute value is the envelope itself. The release lies inside the 1 s
    // length and starts at 0.8 s, so 0.9 s is half way from 0.5 to 0.
    SynthTone tone = SynthTone(Waveform::Square, 100, 1).Gain(1).Shape(0.1f, 0.1f, 0.5f, 0.2f);
    const SoundBuffer b = Synth::Render("env", SoundRecipe().Add(tone), kRate);
    auto level = [&](float seconds) { return std::abs(b.samples[static_cast<std::size_t>(seconds * kRate)]); };
    EXPECT_NEAR(level(0.05f), 0.5f, 0.01f);  // half way up the attack
    EXPECT_NEAR(level(0.15f), 0.75f, 0.01f); // half way down the decay
    EXPECT_NEAR(level(0.5f), 0.5f, 0.01f);   // sustain
    EXPECT_NEAR(level(0.9f), 0.25f, 0.01f);  // half way through the release
    EXPECT_LT(std::abs(b.samples.back()), 0.01f);
}

TEST(Synth, SweepsChangePitchAndNoiseFollowsItsSeed) {
    const SoundBuffer up = Synth::Render("up", SoundRecipe().Add(SynthTone(Waveform::Sine, 200, 1).SweepTo(800)), kRate);
    // The first 1000 samples are an eighth of a second, in which the pitch has barely left 200 Hz:
    // about 54 crossings. The last eighth is close to 800 Hz, where a steady tone would give 200,
    // so it must exceed three times the early count.
    const int early = ZeroCrossings(up.samples, 0, 1000);
    const int late = ZeroCrossings(up.samples, 7000, 8000);
    EXPECT_NEAR(early, 2 * 0.125 * 200 * 1.09, 8); // about 2 crossings per cycle near 200 Hz
    EXPECT_GT(late, 3 * early);

    auto noise = [](std::uint32_t seed) {
        return Synth::Render("n", SoundRecipe().Seed(seed).Add(SynthTone(Waveform::Noise, 0, 0.1f)), kRate).samples;
    };
    // The same seed has to give the same samples, or a sound would differ each time it is
    // rendered.
    EXPECT_EQ(noise(3), noise(3));
    EXPECT_NE(noise(3), noise(4));

    // Pitched noise holds each value for 1/hz seconds.
    const SoundBuffer held =
        Synth::Render("held", SoundRecipe().Add(SynthTone(Waveform::Noise, 100, 0.5f).Shape(0, 0, 1, 0)), kRate);
    int changes = 0;
    for (std::size_t i = 1; i < held.samples.size(); ++i) changes += held.samples[i] != held.samples[i - 1] ? 1 : 0;
    // 0.5 s at 100 Hz is 50 held values of 80 samples each, which makes 49 changes between them,
    // within the allowed 1.
    EXPECT_NEAR(changes, 50, 1);
}

TEST(Synth, SquareDutySetsTheHighShare) {
    const SoundBuffer b =
        Synth::Render("duty", SoundRecipe().Add(SynthTone(Waveform::Square, 100, 1).Duty(0.25f).Gain(1).Shape(0, 0, 1, 0)), kRate);
    int high = 0;
    for (float s : b.samples) high += s > 0 ? 1 : 0;
    // One cycle is 80 samples, of which a duty of 0.25 keeps 20 high.
    EXPECT_NEAR(static_cast<double>(high) / static_cast<double>(b.samples.size()), 0.25, 0.01);
}

} // namespace
