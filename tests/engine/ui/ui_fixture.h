#pragma once
// A world with input and the event system, an overlay canvas (its world space is screen
// points) and helpers that place images by screen rectangle and play pointer gestures into the
// input queue, one event per frame as a finger makes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

// Writes every pointer event it receives as "<object>:<event>".
class PointerLog : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IDropHandler {
public:
    explicit PointerLog(Journal* journal) : _journal(journal) {}
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }
    void OnDrop(PointerEventData& e) override { Note("drop", e); }
    PointerEventData last;

private:
    void Note(const char* what, const PointerEventData& e) {
        _journal->push_back(gameObject()->Name() + ":" + what + (e.isSecondaryDrag ? "(2nd)" : ""));
        last = e;
    }
    Journal* _journal;
};

struct UiFixture : ::testing::Test {
    Journal journal; // outlives the world
    World world;
    InputSystem input{world};
    EventSystem events{world, input};
    GameObject* canvas = nullptr;

    UiFixture() { canvas = MakeCanvas("Canvas", 0); }

    GameObject* MakeCanvas(const char* name, int sortingOrder) {
        GameObject* object = GameObject::Create(name);
        RectTransform::Ensure(object);
        object->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
        return object;
    }

    // An image covering `screen` (the canvas is the screen, one unit a point).
    static Image* Box(const char* name, GameObject* parent, Rect screen) {
        GameObject* object = GameObject::Create(name, parent);
        RectTransform* rect = RectTransform::Ensure(object);
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta(screen.Size());
        rect->SetAnchoredPosition(screen.Min() - parent->GetComponent<RectTransform>()->ScreenRect().Min());
        return object->AddComponent<Image>();
    }
    PointerLog* Logged(Image* image) { return image->gameObject()->AddComponent<PointerLog>(&journal); }

    void Frame() { world.Step(1.0 / 60); }
    void Send(InputEvent e) {
        Input::Enqueue(std::move(e));
        Frame();
    }
    void Tap(Vec2 p, int pointer = 0) {
        Send(InputEvent::PointerDown(pointer, p));
        Send(InputEvent::PointerUp(pointer, p));
    }
    // Down at the first point, a move to each further one, up at the last.
    void Drag(const std::vector<Vec2>& path, int pointer = 0) {
        Send(InputEvent::PointerDown(pointer, path.front()));
        for (std::size_t i = 1; i < path.size(); ++i) Send(InputEvent::PointerMove(pointer, path[i]));
        Send(InputEvent::PointerUp(pointer, path.back()));
    }
};

} // namespace engine::testing
