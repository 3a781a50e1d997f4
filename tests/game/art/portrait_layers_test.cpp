/*
 * Checks that the separately drawn portrait layers fit together once stacked. All layers must
 * share one size and a centred pivot. The second test then samples single pixels at the crown and
 * the eyes, working out their places from the head's centre and scale, and looks them up in the
 * hair layers shifted by each hairstyle's raise.
 */
#include "game/art/portrait_layers.h"

#include <gtest/gtest.h>

#include <string>

#include "game/art/art_paths.h"
#include "game/art/chibi_face.h"
#include "tests/game/art/art_fixture.h"

namespace game::test {
namespace {

using PortraitLayersTest = ArtTest;

// A missing sprite is reported here but still returned as null, so callers assert on the result
// before they use its image.
engine::SpritePtr Layer(const std::string& path) {
    engine::SpritePtr sprite = engine::SpriteProvider::Find(path);
    EXPECT_NE(sprite, nullptr) << path;
    return sprite;
}

// A body pixel as seen through a hair layer that the dialog raised by `raise` units.
engine::Rgba8 ThroughHair(const engine::SpritePtr& hair, int x, int bodyY, float raise) {
    // Rows count downwards, so behind hair raised by 12 units body row 100 meets hair row 112. A
    // fraction in the raise is cut off.
    return hair->Image().At(x, bodyY + static_cast<int>(raise));
}

TEST_F(PortraitLayersTest, EveryLayerHasThePortraitSize) {
    std::vector<std::string> paths;
    for (int i = 0; i < ArtPaths::kCostumeCount; ++i)
        paths.insert(paths.end(), {ArtPaths::PortraitBody(i), ArtPaths::PortraitHairBack(i), ArtPaths::PortraitHairFront(i)});
    for (const std::string_view emotion : ArtPaths::kEmotionNames) paths.push_back(ArtPaths::PortraitFace(emotion));
    for (const std::string& path : paths) {
        const engine::SpritePtr sprite = Layer(path);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->PixelSize(), (engine::Vec2{ArtPaths::kPortraitWidth, ArtPaths::kPortraitHeight})) << path;
        EXPECT_EQ(sprite->Pivot(), (engine::Vec2{0.5f, 0.5f})) << path;
    }
}

TEST_F(PortraitLayersTest, RaisedHairSitsOnTheHeadAndLeavesTheEyesFree) {
    const int centreX = static_cast<int>(PortraitLayers::kHeadCentre.x);
    const float scale = PortraitLayers::kHeadScale;
    // The head's radius is given unscaled and has to be multiplied by the portrait's head scale;
    // subtracting it from the centre gives the topmost row.
    const int headTop = static_cast<int>(PortraitLayers::kHeadCentre.y - ChibiFace::kHeadRadiusY * scale);
    // The sample point lies 30 down and 40 to the right of the head's centre in unscaled units. If
    // the face is drawn with its eyes elsewhere, these two offsets must follow.
    const int eyeY = static_cast<int>(PortraitLayers::kHeadCentre.y + 30 * scale);
    const int eyeX = static_cast<int>(PortraitLayers::kHeadCentre.x + 40 * scale);
    const engine::SpritePtr body = Layer(ArtPaths::PortraitBody(0));
    const engine::SpritePtr face = Layer(ArtPaths::PortraitFace("base"));
    ASSERT_TRUE(body && face);
    // Body and face are sampled without hair first: if these points missed the head or the eye,
    // the hair checks below would prove nothing.
    EXPECT_GT(body->Image().At(centreX, headTop + 6).a, 200) << "the bare head starts below the crown";
    EXPECT_GT(face->Image().At(eyeX, eyeY).a, 200) << "the face's eye sits where the head is";

    for (int i = 0; i < ArtPaths::kCostumeCount; ++i) {
        SCOPED_TRACE("hair " + std::to_string(i));
        const float raise = PortraitLayers::HairRaise(i);
        const engine::SpritePtr front = Layer(ArtPaths::PortraitHairFront(i));
        const engine::SpritePtr back = Layer(ArtPaths::PortraitHairBack(i));
        ASSERT_TRUE(front && back);
        EXPECT_GT(ThroughHair(front, centreX, headTop + 6, raise).a, 200) << "the fringe covers the crown";
        // Four rows above the bare head, where only hair can show, so the back layer must reach
        // beyond the skull.
        EXPECT_GT(ThroughHair(back, centreX, headTop - 4, raise).a, 200) << "the back hair rounds the top of the head";
        EXPECT_LT(ThroughHair(front, eyeX, eyeY, raise).a, 40) << "the fringe hangs over the eye";
        // The other eye, mirrored about the centre column: with the centre at 200 and one eye at
        // 240, this samples column 160.
        EXPECT_LT(ThroughHair(front, 2 * centreX - eyeX, eyeY, raise).a, 40) << "the fringe hangs over the eye";
        // Nothing is cut off at the top edge of the layer.
        for (int x = 0; x < ArtPaths::kPortraitWidth; ++x) {
            // An opaque pixel in row 0 would mean the hair runs on past the layer and shows a flat
            // edge once raised.
            ASSERT_EQ(front->Image().At(x, 0).a, 0);
            ASSERT_EQ(back->Image().At(x, 0).a, 0);
        }
    }
}

} // namespace
} // namespace game::test
