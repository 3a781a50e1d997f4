/*
 * Draws one character as separate sprites of equal size, so expression and hair can change
 * independently of the body. Each drawer parses its path and returns nullopt when it does not
 * match; otherwise it paints a fresh canvas whose transform maps head units to pixels. The layers
 * line up because they share that transform. Hair alone shifts it, to cancel the dialog's offset.
 * Register connects the three path prefixes to their drawers.
 */
#include "game/art/portrait_layers.h"

#include "engine/render/sprite_provider.h"
#include "game/art/art_color.h"
#include "game/art/art_path.h"
#include "game/art/art_paths.h"
#include "game/art/chibi_face.h"
#include "game/art/chibi_hair.h"
#include "game/ui/ui_dialog.h"

namespace game::PortraitLayers {

namespace {

constexpr float kOutline = 4;

// Head units have their origin at the head centre. With no raise, head point (0, 190) lands at x
// 192, y 196 + 190 * 1.1 = 405.
engine::Affine2D HeadSpace(float raise) {
    return engine::Affine2D::FromTrs({kHeadCentre.x, kHeadCentre.y + raise}, 0, {kHeadScale, kHeadScale});
}

ArtCanvas LayerCanvas() { return ArtCanvas(ArtPaths::kPortraitWidth, ArtPaths::kPortraitHeight); }

} // namespace

// The dialog's hair heights above the body (the tall hair 3 sits higher).
float HairRaise(int hairIndex) { return hairIndex == UIDialog::kTallHairIndex ? UIDialog::kTallHairY : UIDialog::kHairY; }

ChibiOutfit::Torso BustTorso() { return {88, 122, 292, 100, 112, 26}; }

void DrawBust(ArtCanvas& c, int cloth) {
    const ChibiOutfit::Torso torso = BustTorso();
    const engine::Color skin = ChibiFace::Skin();
    // Painted back to front: the arms go over the cape and neck, and the trunk goes last, over
    // both.
    ChibiOutfit::DrawBack(c, cloth, torso);
    c.Rectangle({-24, 50, 48, 60}, ArtColor::Shade(skin, -0.12f));
    for (const float side : {-1.0f, 1.0f}) ChibiOutfit::DrawArm(c, cloth, {side * 98, 150}, {side * 122, 272}, 42, skin);
    ChibiOutfit::DrawTrunk(c, cloth, torso);
}

std::optional<engine::SpriteArt> Body(std::string_view path) {
    const std::optional<int> cloth = ArtPath::Number(path, "Illust_Body/body_", "", 0, ArtPaths::kCostumeCount - 1);
    if (!cloth) return std::nullopt;
    ArtCanvas canvas = LayerCanvas();
    canvas.SetTransform(HeadSpace(0));
    DrawBust(canvas, *cloth);
    ChibiFace::DrawHead(canvas, ChibiFace::Skin());
    canvas.Outline(kOutline, ArtColor::kInk);
    const engine::Color aura = ChibiOutfit::Aura(*cloth);
    // Added after the outline and underneath the figure, so the ink follows the body and not the
    // glow.
    if (aura.a > 0) canvas.Behind([&](ArtCanvas& b) { b.Glow({0, 190}, 190, aura); });
    return canvas.Finish();
}

std::optional<engine::SpriteArt> Face(std::string_view path) {
    if (!path.starts_with("Illust_Emotion/")) return std::nullopt;
    // 15 is the length of "Illust_Emotion/", so only the expression's name is passed on.
    const std::optional<ChibiFace::Expression> expression = ChibiFace::FromName(path.substr(15));
    if (!expression) return std::nullopt;
    ArtCanvas canvas = LayerCanvas();
    canvas.SetTransform(HeadSpace(0));
    ChibiFace::DrawFeatures(canvas, *expression);
    return canvas.Finish();
}

std::optional<engine::SpriteArt> Hair(std::string_view path) {
    const int last = ArtPaths::kCostumeCount - 1;
    std::optional<int> index = ArtPath::Number(path, "Illust_Hair/hair", "_f", 0, last);
    // Must be read before the "_b" attempt, which fills the same index; afterwards front and back
    // could not be told apart.
    const bool front = index.has_value();
    if (!index) index = ArtPath::Number(path, "Illust_Hair/hair", "_b", 0, last);
    if (!index) return std::nullopt;
    ArtCanvas canvas = LayerCanvas();
    // The dialog raises the hair image; the drawing goes down by as much to stay on the head.
    canvas.SetTransform(HeadSpace(HairRaise(*index)));
    if (front) ChibiHair::DrawFront(canvas, *index);
    else ChibiHair::DrawBack(canvas, *index);
    canvas.Outline(kOutline, ArtColor::kInk);
    return canvas.Finish();
}

void Register() {
    engine::SpriteProvider::RegisterPrefix("Illust_Body/", Body);
    engine::SpriteProvider::RegisterPrefix("Illust_Emotion/", Face);
    engine::SpriteProvider::RegisterPrefix("Illust_Hair/", Hair);
}

} // namespace game::PortraitLayers
