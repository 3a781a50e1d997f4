#pragma once
// A test scene that puts every piece of the presentation layer on one screen: a button that
// counts its clicks and restarts a tween, a gem to drag onto a slot, a recycling list of items
// in rows of four slots, and a text field. What the player does to it is written to a
// PresentationLog, so an end-to-end test can play a script and read back what happened.
//
// Layout positions are in script coordinates (target pixels of the 720 x 1280 screen, origin
// top-left), the convention of engine/script/script.h, so a script can aim at them directly.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/text.h"

namespace engine::e2e {

// What happened, in order: "<object>:<event>[ <value>]". Owned by the test, outside the world.
struct PresentationLog {
    std::vector<std::string> events;
    std::vector<double> clickTimes;       // game time of each button click
    std::optional<double> tweenEndTime;   // game time the star's tween completed
    Vec3 starAtTweenEnd;                  // the star's local position then

    void Note(const GameObject& object, std::string_view what, std::string_view value = {}) {
        std::string line = object.Name() + ":" + std::string(what);
        if (!value.empty()) line += " " + std::string(value);
        events.push_back(std::move(line));
    }
};

// [SECTION] Art: the scene's sprites, drawn in code under "Presentation/".
inline constexpr std::string_view kArtPrefix = "Presentation/";

namespace art {
inline SpriteArt Blank(int width, int height, SpriteBorder border = {}) {
    return SpriteArt{PixelImage(width, height), 100, {0.5f, 0.5f}, border};
}
// Top to bottom over the whole picture.
inline Paint Vertical(const SpriteArt& a, Color top, Color bottom) {
    return Paint::Linear({0, 0}, top, {0, float(a.image.Height())}, bottom);
}
inline constexpr Color kInk = Color::FromRgba(40, 30, 50); // outlines

inline SpriteArt RoundedTile(int width, int height, float radius, Color top, Color bottom, float outline) {
    SpriteArt a = Blank(width, height);
    Painter p(a.image);
    p.FillRoundedRect({outline, outline, float(width) - 2 * outline, float(height) - 2 * outline}, radius, Vertical(a, top, bottom));
    p.Outline(outline, kInk);
    return a;
}

inline SpriteArt Polygon(int size, std::span<const Vec2> points, Color top, Color bottom) {
    SpriteArt a = Blank(size, size);
    Painter p(a.image);
    p.FillPolygon(points, Vertical(a, top, bottom));
    p.Outline(2, kInk);
    return a;
}

struct Edge {
    Color colour;
    float width;
};
inline SpriteArt Panel(int width, int height, SpriteBorder border, Color fill, std::optional<Edge> edge = {}) {
    SpriteArt a = Blank(width, height, border);
    const Rect box{4, 4, float(width) - 8, float(height) - 8};
    Painter p(a.image);
    p.FillRoundedRect(box, 14, fill);
    if (edge) p.StrokeRoundedRect(box, 14, edge->width, edge->colour);
    return a;
}
} // namespace art

inline std::optional<SpriteArt> DrawPresentationSprite(std::string_view path) {
    const std::string_view name = path.substr(kArtPrefix.size());
    if (name == "backdrop") {
        SpriteArt a = art::Blank(16, 128);
        Painter(a.image).FillRect({0, 0, 16, 128}, art::Vertical(a, Color::FromRgba(190, 225, 250), Color::FromRgba(250, 235, 200)));
        return a;
    }
    if (name == "button") return art::RoundedTile(240, 80, 18, Color::FromRgba(150, 230, 120), Color::FromRgba(40, 150, 60), 3);
    if (name == "tile") return art::RoundedTile(88, 88, 12, Color::FromRgba(255, 220, 150), Color::FromRgba(235, 150, 60), 2);
    if (name == "gem") {
        const Vec2 diamond[] = {{48, 6}, {90, 48}, {48, 90}, {6, 48}};
        SpriteArt a = art::Polygon(96, diamond, Color::FromRgba(120, 200, 255), Color::FromRgba(30, 60, 200));
        const Vec2 glint[] = {{48, 16}, {66, 36}, {48, 40}};
        Painter(a.image).FillPolygon(glint, Color{1, 1, 1, 0.7f});
        return a;
    }
    if (name == "star") {
        const Vec2 star[] = {{32, 2}, {40, 23}, {62, 24}, {45, 38}, {51, 60}, {32, 47}, {13, 60}, {19, 38}, {2, 24}, {24, 23}};
        return art::Polygon(64, star, Color::FromRgba(255, 240, 120), Color::FromRgba(240, 170, 20));
    }
    // The field and the list's panel are nine-sliced, so their corners keep their shape.
    constexpr SpriteBorder kSliced{16, 16, 16, 16};
    if (name == "slot") return art::Panel(128, 128, {}, Color{1, 1, 1, 0.35f}, art::Edge{Color::FromRgba(140, 90, 40), 5});
    if (name == "field") return art::Panel(120, 60, kSliced, Color::White(), art::Edge{Color::FromRgba(120, 120, 140), 3});
    if (name == "panel") return art::Panel(120, 120, kSliced, Color::FromRgba(60, 70, 95));
    return std::nullopt;
}

// [SECTION] Behaviour: the drag source, the drop target and the list's rows.

// A gem that follows the finger while dragged and goes back home unless a slot took it.
// It stops catching rays while dragged, so the ray at the release finds the slot beneath it.
class DraggedGem : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    explicit DraggedGem(PresentationLog* log) : _log(log) {}

    void LandOn(const GameObject& slot) {
        _landed = true;
        gameObject()->SetPosition(slot.Position());
    }

    void OnPointerDown(PointerEventData& /*event*/) override { _log->Note(*gameObject(), "down"); }
    void OnPointerUp(PointerEventData& /*event*/) override { _log->Note(*gameObject(), "up"); }
    void OnBeginDrag(PointerEventData& /*event*/) override {
        _log->Note(*gameObject(), "begin drag");
        _home = gameObject()->LocalPosition();
        _landed = false;
        GetComponent<Image>()->SetRaycastTarget(false);
    }
    void OnDrag(PointerEventData& event) override {
        _log->Note(*gameObject(), "drag");
        // The overlay canvas's world space is screen points, so the finger's motion is the gem's.
        gameObject()->SetPosition(gameObject()->Position() + Vec3{event.delta.x, event.delta.y, 0});
    }
    void OnEndDrag(PointerEventData& /*event*/) override {
        _log->Note(*gameObject(), "end drag");
        GetComponent<Image>()->SetRaycastTarget(true);
        if (!_landed) gameObject()->SetLocalPosition(_home);
    }

private:
    PresentationLog* _log;
    Vec3 _home;
    bool _landed = false;
};

class GemSlot : public Component, public IDropHandler {
public:
    explicit GemSlot(PresentationLog* log) : _log(log) {}
    void OnDrop(PointerEventData& event) override {
        GameObject* dropped = event.pointerDrag.Get();
        _log->Note(*gameObject(), "drop", dropped ? dropped->Name() : "nothing");
        if (DraggedGem* gem = dropped ? dropped->GetComponent<DraggedGem>() : nullptr) gem->LandOn(*gameObject());
    }

private:
    PresentationLog* _log;
};

inline constexpr int kSlotsPerRow = 4;

// One row of four item slots; slots past the last item are hidden.
class ItemRow : public Component, public IRecyclingListRow {
public:
    ItemRow(PresentationLog* log, int itemCount) : _log(log), _itemCount(itemCount) {}
    void Reload(RecyclingListView& view, int index) override {
        _log->Note(*view.gameObject(), "row", std::to_string(index));
        for (int slot = 0; slot < kSlotsPerRow; ++slot) {
            GameObject* tile = gameObject()->FindChild("Slot" + std::to_string(slot));
            const int item = index * kSlotsPerRow + slot;
            tile->SetActive(item < _itemCount);
            tile->FindChild("Text")->GetComponent<Text>()->SetText(std::to_string(item));
        }
    }

private:
    PresentationLog* _log;
    int _itemCount;
};

// [SECTION] The scene.
struct PresentationScene {
    // Where things are (script coordinates: centre points) and how big.
    static constexpr Vec2 kButtonAt{360, 190}, kButtonSize{320, 100};
    static constexpr Vec2 kStarAt{120, 320}, kStarSize{64, 64};
    static constexpr float kStarTravel = 480;
    static constexpr float kStarSeconds = 0.5f;
    static constexpr Vec2 kGemAt{180, 480}, kGemSize{120, 120};
    static constexpr Vec2 kSlotAt{540, 480}, kSlotSize{160, 160};
    static constexpr Vec2 kFieldAt{360, 640}, kFieldSize{600, 90};
    static constexpr Vec2 kListAt{360, 960}, kListSize{600, 400};
    static constexpr float kRowHeight = 100;
    static constexpr int kItemCount = 38; // ten rows, the last one half full
    static constexpr const char* kRowTemplate = "Presentation/ItemRow";

    GameObject* canvas = nullptr;
    Text* buttonLabel = nullptr;
    GameObject* star = nullptr;
    Vec3 starEnd;
    GameObject* gem = nullptr;
    GameObject* slot = nullptr;
    InputField* field = nullptr;
    Text* fieldText = nullptr;
    RecyclingListView* list = nullptr;

    // Builds the scene into the active scene of the current world; `log` must outlive it.
    static PresentationScene Build(PresentationLog& log) {
        PresentationScene s;
        RegisterRowTemplate(log);
        // Built outside a construction batch: the canvas sizes itself when added, so every
        // object placed after it (and the star's tween end) sees the screen's layout.
        s.canvas = GameObject::Create("Canvas");
        RectTransform::Ensure(s.canvas);
        s.canvas->AddComponent<Canvas>();

        Image* backdrop = MakeImage("Backdrop", s.canvas, "backdrop");
        Stretch(backdrop->gameObject(), {0, 0});
        backdrop->SetRaycastTarget(false);
        Text* title = AddText(s.canvas, "Title", "화면 구성 점검", 52, Color::FromRgba(30, 40, 70), TextAnchor::MiddleCenter);
        PlaceAt(title->gameObject(), {360, 70}, {680, 80});

        Image* button = MakeImage("Button", s.canvas, "button");
        PlaceAt(button->gameObject(), kButtonAt, kButtonSize);
        s.buttonLabel = AddText(button->gameObject(), "Label", "누른 횟수 0", 40, Color::FromRgba(20, 50, 20), TextAnchor::MiddleCenter);
        Stretch(s.buttonLabel->gameObject(), {0, 0});

        Image* track = MakeImage("Track", s.canvas, "");
        track->SetColor(Color::FromRgba(120, 130, 150));
        track->SetRaycastTarget(false);
        PlaceAt(track->gameObject(), {kStarAt.x + kStarTravel / 2, kStarAt.y}, {kStarTravel, 8});
        Image* starImage = MakeImage("Star", s.canvas, "star");
        s.star = starImage->gameObject();
        PlaceAt(s.star, kStarAt, kStarSize);
        s.starEnd = s.star->LocalPosition() + Vec3{kStarTravel, 0, 0};
        TweenAnimation::Settings move;
        move.id = "star";
        move.kind = TweenAnimation::Kind::Move;
        move.space = Space::Local;
        move.endValue = s.starEnd;
        move.duration = kStarSeconds;
        move.ease = Ease::Linear;
        move.autoPlay = TweenAnimation::AutoPlay::Off;
        auto* tween = s.star->AddComponent<TweenAnimation>(move);
        Handle<GameObject> starHandle(s.star);
        tween->AddCompleteListener([&log, starHandle] {
            log.tweenEndTime = Time::GameTime();
            log.starAtTweenEnd = starHandle->LocalPosition();
            log.Note(*starHandle, "complete");
        });

        Handle<Text> label(s.buttonLabel);
        Handle<TweenAnimation> tweenHandle(tween);
        Handle<GameObject> buttonHandle(button->gameObject());
        button->gameObject()->AddComponent<Button>()->OnClick().AddListener([&log, label, tweenHandle, buttonHandle] {
            log.clickTimes.push_back(Time::GameTime());
            const std::string count = std::to_string(log.clickTimes.size());
            log.Note(*buttonHandle, "click", count);
            label->SetText("누른 횟수 " + count);
            tweenHandle->Restart();
        });

        // The slot before the gem, so the gem draws over it when it lands.
        Image* slotImage = MakeImage("Slot", s.canvas, "slot");
        s.slot = slotImage->gameObject();
        PlaceAt(s.slot, kSlotAt, kSlotSize);
        s.slot->AddComponent<GemSlot>(&log);
        Image* gemImage = MakeImage("Gem", s.canvas, "gem");
        s.gem = gemImage->gameObject();
        PlaceAt(s.gem, kGemAt, kGemSize);
        s.gem->AddComponent<DraggedGem>(&log);

        Image* fieldImage = MakeImage("NameField", s.canvas, "field");
        fieldImage->SetType(ImageType::Sliced);
        PlaceAt(fieldImage->gameObject(), kFieldAt, kFieldSize);
        s.fieldText = AddText(fieldImage->gameObject(), "Text", "", 44, Color::Black(), TextAnchor::MiddleLeft);
        Stretch(s.fieldText->gameObject(), {24, 0});
        Text* placeholder = AddText(fieldImage->gameObject(), "Placeholder", "이름을 입력하세요", 40,
                                    Color::FromRgba(160, 160, 170), TextAnchor::MiddleLeft);
        Stretch(placeholder->gameObject(), {24, 0});
        s.field = fieldImage->gameObject()->AddComponent<InputField>();
        s.field->SetTextComponent(s.fieldText);
        s.field->SetPlaceholder(placeholder);
        Handle<GameObject> fieldHandle(fieldImage->gameObject());
        s.field->OnValueChanged().AddListener([&log, fieldHandle](const std::string& text) { log.Note(*fieldHandle, "changed", text); });
        s.field->OnEndEdit().AddListener([&log, fieldHandle](const std::string& text) { log.Note(*fieldHandle, "end edit", text); });

        Image* viewport = MakeImage("List", s.canvas, "panel");
        viewport->SetType(ImageType::Sliced);
        PlaceAt(viewport->gameObject(), kListAt, kListSize);
        viewport->gameObject()->AddComponent<RectMask2D>();
        s.list = viewport->gameObject()->AddComponent<RecyclingListView>();
        s.list->SetRowHeight(kRowHeight);
        s.list->SetRowTemplate(kRowTemplate);
        s.list->SetRowCount(RecyclingListView::RowsForItems(kItemCount, kSlotsPerRow));
        return s;
    }

    // Script coordinates of a centre point -> the canvas's screen points.
    static RectTransform* PlaceAt(GameObject* object, Vec2 centre, Vec2 size) {
        RectTransform* rect = RectTransform::Ensure(object);
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(Screen::FromTarget(centre));
        return rect;
    }

private:
    static void RegisterRowTemplate(PresentationLog& log) {
        Templates::Register(kRowTemplate, [&log](GameObject& root) {
            root.AddComponent<ItemRow>(&log, kItemCount);
            for (int slot = 0; slot < kSlotsPerRow; ++slot) {
                Image* tile = MakeImage("Slot" + std::to_string(slot), &root, "tile");
                RectTransform* rect = RectTransform::Ensure(tile->gameObject());
                const float from = 1.0f / kSlotsPerRow * static_cast<float>(slot);
                rect->SetAnchors({from, 0}, {from + 1.0f / kSlotsPerRow, 1});
                rect->SetSizeDelta({-12, -12});
                Text* number = AddText(tile->gameObject(), "Text", "", 36, Color::FromRgba(80, 40, 10), TextAnchor::MiddleCenter);
                Stretch(number->gameObject(), {0, 0});
            }
        });
    }

    // An image with the art `sprite` ("" for a plain rectangle of its colour).
    static Image* MakeImage(const std::string& name, GameObject* parent, std::string_view sprite) {
        GameObject* object = GameObject::Create(name, parent);
        RectTransform::Ensure(object);
        Image* image = object->AddComponent<Image>();
        if (!sprite.empty()) image->SetSprite(std::string(kArtPrefix) + std::string(sprite));
        return image;
    }

    static Text* AddText(GameObject* parent, const std::string& name, std::string text, int size, Color colour,
                         TextAnchor alignment) {
        GameObject* object = GameObject::Create(name, parent);
        RectTransform::Ensure(object);
        Text* t = object->AddComponent<Text>();
        t->SetText(std::move(text));
        t->SetFontSize(size);
        t->SetColor(colour);
        t->SetAlignment(alignment);
        return t;
    }

    // Fills the parent, `inset` canvas units in from each side.
    static void Stretch(GameObject* object, Vec2 inset) {
        RectTransform* rect = RectTransform::Ensure(object);
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({-2 * inset.x, -2 * inset.y});
        rect->SetAnchoredPosition({0, 0});
    }
};

} // namespace engine::e2e
