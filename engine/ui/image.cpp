/*
 * Builds the mesh of a sprite as a stretched quad, a nine-part sliced grid or a partly filled
 * shape. PopulateMesh picks the path by image type, and the filled path splits again into straight
 * fills, which crop a quad, and radial fills, which build a triangle fan. Positions are in the
 * rectangle's local space with y up, while texture v runs down, so the code flips v wherever it
 * pairs the two.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/sprite_provider.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

constexpr float kReferencePixelsPerUnit = 100;

// The point where a ray from `from` (inside or on the rect) at `degrees` leaves the rect.
Vec2 RayExit(const Rect& r, Vec2 from, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float dx = std::cos(radians), dy = std::sin(radians);
    // Sine and cosine leave tiny remainders at right angles. From a point on the bottom edge at
    // 180 degrees, a slightly negative dy would give t 0 and collapse the ray onto its start.
    if (std::abs(dx) < 1e-5f) dx = 0;
    if (std::abs(dy) < 1e-5f) dy = 0;
    // The nearest side in the ray's direction decides, so the smallest t wins.
    float t = std::numeric_limits<float>::max();
    if (dx > 0) t = std::min(t, (r.x + r.width - from.x) / dx);
    if (dx < 0) t = std::min(t, (r.x - from.x) / dx);
    if (dy > 0) t = std::min(t, (r.y + r.height - from.y) / dy);
    if (dy < 0) t = std::min(t, (r.y - from.y) / dy);
    return {from.x + dx * t, from.y + dy * t};
}

Vec2 UvAt(const Rect& r, Vec2 p) {
    return {r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? 1.0f - (p.y - r.y) / r.height : 0};
}

float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float>; }

} // namespace

void Image::SetSprite(std::string_view path) { _sprite = SpriteProvider::Load(path); }

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (!_sprite) return;
    if (RectTransform* rect = GetRectTransform()) {
        const float scale = kReferencePixelsPerUnit / _sprite->PixelsPerUnit();
        // Both anchors move to the minimum one, so the rect no longer stretches with its parent.
        rect->SetAnchors(rect->AnchorMin(), rect->AnchorMin());
        rect->SetSizeDelta(_sprite->PixelSize() * scale);
    }
}

// Shrinks one side to the sprite's ratio and shares out the spare room by the pivot. A 200 x 100
// sprite in a 100 x 100 rect gets height 50, and pivot 0.5 moves it up by 25.
Rect Image::DrawRect(const Rect& rect) const {
    if (!_preserveAspect || !_sprite || _sprite->PixelSize().y <= 0 || rect.height <= 0) return rect;
    const float spriteRatio = _sprite->PixelSize().x / _sprite->PixelSize().y;
    const float rectRatio = rect.width / rect.height;
    Rect r = rect;
    const Vec2 pivot = GetRectTransform()->Pivot();
    if (spriteRatio > rectRatio) {
        r.height = rect.width / spriteRatio;
        r.y += (rect.height - r.height) * pivot.y;
    } else {
        r.width = rect.height * spriteRatio;
        r.x += (rect.width - r.width) * pivot.x;
    }
    return r;
}

void Image::PopulateMesh(UiMesh& mesh, FontMetrics&) const {
    const RectTransform* rectTransform = GetRectTransform();
    if (!rectTransform || GetColor().a <= 0) return;
    const Rect rect = rectTransform->GetRect();
    const DrawTexture texture{_sprite, std::nullopt};
    // Sliced takes the full rect, so preserving the aspect affects just the other two types.
    switch (_type) {
    case ImageType::Simple: mesh.AddQuad(texture, DrawRect(rect), {0, 0, 1, 1}, GetColor()); break;
    case ImageType::Sliced: AddSliced(mesh, rect, texture); break;
    case ImageType::Filled: AddFilled(mesh, DrawRect(rect), texture); break;
    }
}

void Image::AddSliced(UiMesh& mesh, const Rect& rect, const DrawTexture& texture) const {
    if (!_sprite || _sprite->Border().IsZero()) {
        mesh.AddQuad(texture, rect, {0, 0, 1, 1}, GetColor());
        return;
    }
    const SpriteBorder& b = _sprite->Border();
    const Vec2 pixels = _sprite->PixelSize();
    // Borders in local units, shrunk together when the rect is smaller than both borders.
    const float toLocal = kReferencePixelsPerUnit / _sprite->PixelsPerUnit();
    float left = b.left * toLocal, right = b.right * toLocal, bottom = b.bottom * toLocal, top = b.top * toLocal;
    if (left + right > rect.width && left + right > 0) {
        // Borders of 30 and 30 in a width of 40 give k 2/3, so both become 20 and the middle
        // column has no width.
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    // Texture cuts use the original borders, so shrunken corners squeeze their picture instead of
    // cropping it.
    const float us[] = {0, b.left / pixels.x, 1 - b.right / pixels.x, 1};
    const float vs[] = {1, 1 - b.bottom / pixels.y, b.top / pixels.y, 0}; // v runs down
    UiMeshPart& part = mesh.AddPart(texture);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect local = Rect::FromMinMax({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]});
            if (local.IsEmpty()) continue;
            // Rows go bottom to top while vs falls, so the upper entry is the minimum v.
            const Rect uv = Rect::FromMinMax({us[col], vs[row + 1]}, {us[col + 1], vs[row]});
            UiMesh::AppendQuad(part, local, uv, GetColor());
        }
    }
}

void Image::AddFilled(UiMesh& mesh, const Rect& rect, const DrawTexture& texture) const {
    if (_fillAmount <= 0) return;
    Rect local = rect;
    Rect uv{0, 0, 1, 1};
    switch (_fillMethod) {
    case FillMethod::Horizontal:
        local.width = rect.width * _fillAmount;
        uv.width = _fillAmount;
        // Position and texture shift together, so the sprite is uncovered, not squashed. Filling
        // 0.25 of a 200 wide rect from the right draws the last 50 units with u from 0.75.
        if (_fillOrigin == static_cast<int>(OriginHorizontal::Right)) {
            local.x = rect.x + rect.width - local.width;
            uv.x = 1 - _fillAmount;
        }
        break;
    case FillMethod::Vertical:
        local.height = rect.height * _fillAmount;
        uv.height = _fillAmount;
        if (_fillOrigin == static_cast<int>(OriginVertical::Top)) local.y = rect.y + rect.height - local.height;
        else uv.y = 1 - _fillAmount;
        break;
    default: AddRadial(mesh.AddPart(texture), rect); return;
    }
    mesh.AddQuad(texture, local, uv, GetColor());
}

void Image::AddRadial(UiMeshPart& part, const Rect& r) const {
    // Fan centre, the angle the fill starts at and the full sweep, all counter-clockwise degrees.
    Vec2 centre = r.Center();
    float start = 0, sweep = 360;
    const float direction = _fillClockwise ? -1.0f : 1.0f;
    // Keeps the origin within the four-entry tables below.
    const int origin = _fillOrigin & 3;
    if (_fillMethod == FillMethod::Radial360) {
        static constexpr float kStart[] = {-90, 0, 90, 180}; // bottom, right, top, left
        start = kStart[origin];
    } else if (_fillMethod == FillMethod::Radial180) {
        // Centre on the middle of the origin edge; the sweep crosses the rect.
        static constexpr float kInward[] = {90, 0, -90, 180}; // bottom, left, top, right edges
        const Vec2 edgeMiddle[] = {{r.Center().x, r.y}, {r.x, r.Center().y}, {r.Center().x, r.y + r.height}, {r.x + r.width, r.Center().y}};
        centre = edgeMiddle[origin];
        // Starts a quarter turn before the inward direction. From the bottom edge clockwise, that
        // is 90 + 90 = 180, sweeping over 90 down to 0.
        start = kInward[origin] - 90 * direction;
        sweep = 180;
    } else {
        // Radial90: centre on the origin corner.
        static constexpr float kInward[] = {45, -45, -135, 135}; // bottom-left, top-left, top-right, bottom-right
        const Vec2 corner[] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
        centre = corner[origin];
        start = kInward[origin] - 45 * direction;
        sweep = 90;
    }
    const float total = sweep * _fillAmount;

    // Boundary points of the fan: its two edges and every rect corner strictly between them.
    struct Point {
        float along;
        Vec2 p;
    };
    std::vector<Point> points{{0, RayExit(r, centre, start)}, {total, RayExit(r, centre, start + direction * total)}};
    const Vec2 corners[] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    for (const Vec2& corner : corners) {
        const Vec2 offset = corner - centre;
        // With Radial90 the centre is itself a corner and has no angle.
        if (offset.Length() < 1e-4f) continue;
        // Degrees from the start, measured in the fill's direction and wrapped to 0 up to 360.
        // Clockwise from the top (90) at half fill, the top right corner of a square at 45 gives
        // 45 and is kept; the bottom left at -135 gives 225, beyond 180, and is dropped.
        float along = std::fmod((AngleOf(offset) - start) * direction, 360.0f);
        if (along < 0) along += 360;
        // The margin leaves out corners that an edge ray already ends on.
        if (along > 1e-3f && along < total - 1e-3f) points.push_back({along, corner});
    }
    // The fan joins neighbouring points, so they must follow the sweep.
    std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.along < b.along; });

    // The indices below count from 0, so the part must arrive empty.
    part.vertices.push_back({centre, GetColor(), UvAt(r, centre)});
    for (const Point& point : points) part.vertices.push_back({point.p, GetColor(), UvAt(r, point.p)});
    // Four boundary points make five vertices with the centre, and three triangles.
    for (std::uint32_t i = 1; i + 1 < part.vertices.size(); ++i) {
        part.indices.push_back(0);
        part.indices.push_back(i);
        part.indices.push_back(i + 1);
    }
}

} // namespace engine
