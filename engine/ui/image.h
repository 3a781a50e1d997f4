#pragma once
// An interface picture: a sprite (by resource path) tinted by the colour, drawn into the rect.
// Without a sprite it is a plain rectangle of its colour. Types:
//   Simple   the sprite stretched to the rect (or fitted inside it with PreserveAspect)
//   Sliced   nine-slice by the sprite's borders: corners keep their size, edges stretch
//   Filled   only the FillAmount (0..1) share is drawn: horizontal, vertical or radial
//            (90, 180, 360 degrees) from the FillOrigin, radial ones clockwise by default
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Fill origins per method; FillOrigin() holds the value of the one that matches the method.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class Image : public Graphic {
public:
    // By resource path through the sprite provider (placeholder when unknown); the empty path
    // clears the sprite.
    void SetSprite(std::string_view path);
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    const SpritePtr& Sprite() const { return _sprite; }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    void SetFillOrigin(OriginHorizontal o) { _fillOrigin = static_cast<int>(o); }
    void SetFillOrigin(OriginVertical o) { _fillOrigin = static_cast<int>(o); }
    void SetFillOrigin(Origin90 o) { _fillOrigin = static_cast<int>(o); }
    void SetFillOrigin(Origin180 o) { _fillOrigin = static_cast<int>(o); }
    void SetFillOrigin(Origin360 o) { _fillOrigin = static_cast<int>(o); }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }

    // Sizes the rect to the sprite's pixels (at 100 pixels per unit).
    void SetNativeSize();

    void PopulateMesh(UiMesh& mesh, FontMetrics& fonts) const override;

private:
    Rect DrawRect(const Rect& rect) const;
    void AddSliced(UiMesh& mesh, const Rect& rect, const DrawTexture& texture) const;
    void AddFilled(UiMesh& mesh, const Rect& rect, const DrawTexture& texture) const;
    void AddRadial(UiMeshPart& part, const Rect& rect) const;

    SpritePtr _sprite;
    ImageType _type = ImageType::Simple;
    bool _preserveAspect = false;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
};

} // namespace engine
