/*
 * Samples the easing curves at chosen progress values and checks end points, known values and
 * direction. One table pairs each tested curve with its name, so the same loop can test both
 * Evaluate and the lookup by name. Hand-computed points then tell the curves apart, and a fine
 * sweep separates the plain curves from those that overshoot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/tween/ease.h"

using namespace engine;

namespace {

struct Named {
    const char* name;
    Ease ease;
};

const Named kAll[] = {
    {"Linear", Ease::Linear},       {"InQuad", Ease::InQuad},     {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic},   {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InSine", Ease::InSine},   {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine}, {"InBack", Ease::InBack},     {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
};

TEST(Ease, EveryCurveRunsFromZeroToOneAndClampsOutside) {
    for (const Named& n : kAll) {
        SCOPED_TRACE(n.name);
        EXPECT_FLOAT_EQ(Evaluate(n.ease, 0), 0);
        // Compared with a tolerance because a curve's formula may miss 1 by a rounding error; past
        // the end the clamp gives 1.
        EXPECT_NEAR(Evaluate(n.ease, 1), 1, 1e-6);
        EXPECT_FLOAT_EQ(Evaluate(n.ease, -0.5f), 0);
        EXPECT_FLOAT_EQ(Evaluate(n.ease, 1.5f), 1);
        // Catches a curve that is only forced to 1 at the very end. InCubic, for one, gives about
        // 0.997 here.
        EXPECT_NEAR(Evaluate(n.ease, 0.999f), 1, 0.02) << "no jump at the end";
        ASSERT_EQ(EaseFromName(n.name), n.ease);
    }
    EXPECT_FALSE(EaseFromName("Bounce").has_value());
}

TEST(Ease, CurvesHaveTheirShapes) {
    struct Point {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuad shows both halves: at 0.25 it is 2 * 0.25 * 0.25 = 0.125, and at 0.75 the mirror
    // image, 1 - 0.125 = 0.875.
    const Point points[] = {
        {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},  {Ease::InOutCubic, 0.5f, 0.5f}, {Ease::OutSine, 0.5f, 0.70710677f},
        {Ease::InOutSine, 0.5f, 0.5f},   {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Point& p : points) EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-5) << static_cast<int>(p.ease);
}

TEST(Ease, PlainCurvesNeverGoBackBackCurvesOvershoot) {
    float outBackPeak = 0;
    float inBackLow = 0;
    for (const Named& n : kAll) {
        // The three Back curves leave the range on purpose and are exempt from the rule that
        // values do not fall.
        const bool back = std::string(n.name).find("Back") != std::string::npos;
        float previous = 0;
        for (int i = 1; i <= 100; ++i) {
            const float v = Evaluate(n.ease, static_cast<float>(i) / 100);
            // The slack of 1e-6 keeps rounding between neighbouring samples from counting as a
            // step back.
            if (!back) {
                EXPECT_GE(v, previous - 1e-6f) << n.name << " at " << i;
            }
            if (n.ease == Ease::OutBack) outBackPeak = std::max(outBackPeak, v);
            if (n.ease == Ease::InBack) inBackLow = std::min(inBackLow, v);
            previous = v;
        }
    }
    EXPECT_GT(outBackPeak, 1.05f);
    EXPECT_LT(inBackLow, -0.05f);
}

} // namespace
