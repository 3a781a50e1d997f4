// Main's art in the three forms a sprite keeps its pixels in: without pixels every sprite keeps
// the size, pivot and borders it has with them (runs that never draw lay out the same), packed
// ones read back the very pixels; and "Main" photographed with packed sprites is the same,
// byte for byte, as with plain ones.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/backend/sdl/sdl_render_backend.h"
#include "engine/render/sprite_provider.h"
#include "game/scenes/main_scene_art.h"
#include "game/ui/e_menu.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_manager.h"
#include "tests/game/battle/main_battle_fixture.h"

namespace game::test {
namespace {

// Whether pixels are present must agree before any bytes are read, so two images without pixels
// match by size alone and memcmp never gets an image that has none.
bool SamePixels(const engine::PixelImage& a, const engine::PixelImage& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && a.HasPixels() == b.HasPixels() &&
           (!a.HasPixels() || std::memcmp(a.Data(), b.Data(), static_cast<std::size_t>(a.Pitch()) * static_cast<std::size_t>(a.Height())) == 0);
}

class SpritePixelFormsTest : public MainBattleTest {};

TEST_F(SpritePixelFormsTest, MainsArtHasTheSameShapeWithoutPixelsAndTheSamePixelsPacked) {
    LoadMain(1.0 / 60);
    Save().Stage = 70;
    std::vector<std::string> paths = MainSceneArt::FirstSecond();
    const std::vector<std::string> later = MainSceneArt::Later();
    paths.insert(paths.end(), later.begin(), later.end());
    // Guards against a short or empty list, with which the loop below would check little or
    // nothing and still pass.
    ASSERT_GT(paths.size(), 100u);
    std::size_t plainBytes = 0, packedBytes = 0;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // The cache is emptied before each change of form, so that Find loads the sprite anew
        // instead of handing back one kept in the previous form.
        engine::SpriteProvider::ClearCache();
        engine::SpriteProvider::SetPixels(engine::SpritePixels::Plain);
        const engine::SpritePtr plain = engine::SpriteProvider::Find(path);
        ASSERT_TRUE(plain);
        // Both byte totals grow over the whole list, because the saving is judged for the art as a
        // whole and not sprite by sprite.
        plainBytes += plain->PixelBytes();
        engine::SpriteProvider::ClearCache();
        engine::SpriteProvider::SetPixels(engine::SpritePixels::None);
        const engine::SpritePtr none = engine::SpriteProvider::Find(path);
        ASSERT_TRUE(none);
        EXPECT_EQ(none->PixelSize().x, plain->PixelSize().x);
        EXPECT_EQ(none->PixelSize().y, plain->PixelSize().y);
        EXPECT_EQ(none->PixelsPerUnit(), plain->PixelsPerUnit());
        EXPECT_EQ(none->Pivot().x, plain->Pivot().x);
        EXPECT_EQ(none->Pivot().y, plain->Pivot().y);
        EXPECT_EQ(none->Border().left, plain->Border().left);
        EXPECT_EQ(none->Border().top, plain->Border().top);
        // Zero bytes shows that the sprite really was loaded without pixels; the shape checks
        // above would also pass if the plain form had come back.
        EXPECT_EQ(none->PixelBytes(), 0u);
        engine::SpriteProvider::ClearCache();
        engine::SpriteProvider::SetPixels(engine::SpritePixels::Packed);
        const engine::SpritePtr packed = engine::SpriteProvider::Find(path);
        ASSERT_TRUE(packed);
        packedBytes += packed->PixelBytes();
        packed->ReadPixels([&](const engine::PixelImage& pixels) { EXPECT_TRUE(SamePixels(pixels, plain->Image())); });
    }
    RecordProperty("plain_bytes", std::to_string(plainBytes));
    RecordProperty("packed_bytes", std::to_string(packedBytes));
    // Multiplying instead of dividing keeps the check in whole numbers: of 1000 plain bytes, 249
    // packed pass (996 < 1000) and 250 fail. Two totals of zero fail as well.
    EXPECT_LT(packedBytes * 4, plainBytes) << "packed " << packedBytes << " of " << plainBytes << " bytes";
}

TEST_F(SpritePixelFormsTest, MainLooksTheSameWithPackedSprites) {
    // The form is set before LoadMain, so the scene's sprites load in it. Without a renderer the
    // list comes back empty, which the size checks at the end report.
    const auto photograph = [this](engine::SpritePixels keep) {
        engine::SpriteProvider::SetPixels(keep);
        LoadMain(1.0 / 60, MainBattleWorld::Screen::Headless);
        std::vector<engine::PixelImage> shots;
        if (!Main().Renderer()) return shots;
        RunFor(2);
        // The unary plus turns each lambda into a plain function pointer; the braced list needs
        // one common type, and every lambda has its own. The steps build on each other: nothing
        // here closes the enchant menu before the popup is shown.
        for (auto show : {+[] {}, +[] { UIManager::instance()->SelectMenu(static_cast<int>(eMenu::Enchant)); },
                          +[] { UICommonPopup::instance()->ShowOKPopup("...", "", nullptr, true); }}) {
            show();
            RunFor(0.5);
            Main().RenderFrame();
            engine::Result<engine::PixelImage> shot = Main().Renderer()->Backend().ReadPixels();
            // A failed read adds no picture, so the list falls short of three and the test fails
            // on its size.
            if (shot) shots.push_back(std::move(shot.Value()));
        }
        return shots;
    };
    const std::vector<engine::PixelImage> plain = photograph(engine::SpritePixels::Plain);
    // The same new player again: the same data folder, emptied.
    const std::filesystem::path data = engine::Paths::DataDir();
    // TearDown has to come before the folder is emptied and SetUp after it. Progress left over
    // from the first run would change what the second one shows, and the pictures would differ for
    // reasons other than packing.
    TearDown();
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    SetUp();
    const std::vector<engine::PixelImage> packed = photograph(engine::SpritePixels::Packed);
    // Without the two size checks a pair of empty lists would pass, and the loop could index past
    // the end of the packed one.
    ASSERT_EQ(plain.size(), 3u);
    ASSERT_EQ(packed.size(), 3u);
    for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_TRUE(SamePixels(plain[i], packed[i])) << "shot " << i;
}

} // namespace
} // namespace game::test
