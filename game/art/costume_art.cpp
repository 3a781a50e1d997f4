/*
 * Paints costume icons on demand, in head units on 320-pixel work canvases, with the ink outline
 * added there. The opaque part of the work is then scaled to fit the 96-pixel icon, so drawing and
 * outline change size together. A path without a costume number in range gives nullopt.
 */
#include "game/art/costume_art.h"

#include <algorithm>

#include "engine/render/sprite_provider.h"
#include "game/art/art_canvas.h"
#include "game/art/art_color.h"
#include "game/art/art_path.h"
#include "game/art/art_paths.h"
#include "game/art/chibi_face.h"
#include "game/art/chibi_hair.h"
#include "game/art/portrait_layers.h"

namespace game::CostumeArt {

namespace {

constexpr int kIcon = 96;
constexpr int kWork = 320;
constexpr float kWorkScale = 0.5f; // head units to work pixels
constexpr float kWorkOutline = 5;

ArtCanvas WorkLayer(engine::Vec2 headCentre) {
    ArtCanvas layer(kWork, kWork);
    layer.SetTransform(engine::Affine2D::FromTrs(headCentre, 0, {kWorkScale, kWorkScale}));
    return layer;
}

// The work canvas fitted into an icon with a margin.
engine::SpriteArt FitIcon(const ArtCanvas& work, float margin) {
    // The longer side of the opaque bounds decides the scale. With margin 4, a drawing 220 wide
    // and 200 high gets (96 - 8) / 220 = 0.4, and the shorter side keeps its proportion.
    ArtCanvas icon(kIcon, kIcon);
    const engine::Rect bounds = work.OpaqueBounds();
    const float scale = (kIcon - 2 * margin) / std::max(bounds.width, bounds.height);
    icon.StampPart(work.Image(), bounds, {kIcon * 0.5f, kIcon * 0.5f}, scale);
    return icon.Finish();
}

} // namespace

std::optional<engine::SpriteArt> HairIcon(std::string_view path) {
    const std::optional<int> style = ArtPath::Number(path, "Costume/Hair/Hair_", "", 0, ArtPaths::kCostumeCount - 1);
    if (!style) return std::nullopt;
    const engine::Vec2 head{kWork * 0.5f, kWork * 0.56f};
    // Back hair, face and front hair get separate layers so that ink also runs where hair meets
    // face; one outline round the merged picture would follow only the outer edge.
    ArtCanvas back = WorkLayer(head), face = WorkLayer(head), front = WorkLayer(head);
    ChibiHair::DrawBack(back, *style);
    back.Outline(kWorkOutline, ArtColor::kInk);
    ChibiFace::DrawHead(face, ChibiFace::Skin());
    face.Outline(kWorkOutline, ArtColor::kInk);
    // Drawn after the face's outline, so eyes and mouth get no ink border.
    ChibiFace::DrawFeatures(face, ChibiFace::Expression::Base);
    ChibiHair::DrawFront(front, *style);
    front.Outline(kWorkOutline, ArtColor::kInk);
    back.Stamp(face.Image(), {0, 0, kWork, kWork});
    back.Stamp(front.Image(), {0, 0, kWork, kWork});
    return FitIcon(back, 4);
}

std::optional<engine::SpriteArt> ClothIcon(std::string_view path) {
    const std::optional<int> cloth = ArtPath::Number(path, "Costume/Cloth/Cloth_", "", 0, ArtPaths::kCostumeCount - 1);
    if (!cloth) return std::nullopt;
    ArtCanvas bust = WorkLayer({kWork * 0.5f, 0});
    PortraitLayers::DrawBust(bust, *cloth);
    bust.Outline(kWorkOutline, ArtColor::kInk);
    return FitIcon(bust, 5);
}

void Register() {
    engine::SpriteProvider::RegisterPrefix("Costume/Hair/", HairIcon);
    engine::SpriteProvider::RegisterPrefix("Costume/Cloth/", ClothIcon);
}

} // namespace game::CostumeArt
