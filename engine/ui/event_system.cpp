/*
 * Receives input events through a sink and passes them to handler components on scene objects. A
 * press raycasts once and records its click, press and drag targets in the pointer's record; later
 * moves and the release work from those targets, not from whatever lies under the pointer by then.
 * Handlers are looked up from the hit object towards its ancestors, so a child graphic can serve a
 * parent's button. Key and text events skip the raycast and go to the selected object.
 */
#include "engine/ui/event_system.h"

#include <cassert>

#include "engine/render/render_queue.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/selection_handlers.h"

namespace engine {
namespace {

EventSystem* gEventSystem = nullptr;

template <typename... Interfaces>
bool HasHandler(const GameObject& object) {
    // The cast alone is not enough: a disabled handler is passed over, which lets the search
    // continue to an ancestor.
    for (const auto& c : object.Components())
        if (c->IsActiveAndEnabled() && (... || (dynamic_cast<Interfaces*>(c.get()) != nullptr))) return true;
    return false;
}

// The first object from `from` up its ancestors with a live handler of any of the interfaces.
template <typename... Interfaces>
GameObject* HandlerObject(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent())
        if (HasHandler<Interfaces...>(*o)) return o;
    return nullptr;
}

// Calls every live handler of I on `target`; the handlers are gathered first, since a handler
// may add, remove or disable components. True when one was called.
template <typename I, typename Call>
bool Execute(GameObject* target, Call&& call) {
    if (!target) return false;
    std::vector<Handle<Component>> handlers;
    for (const auto& c : target->Components())
        if (dynamic_cast<I*>(c.get())) handlers.emplace_back(c.get());
    bool called = false;
    for (const Handle<Component>& h : handlers) {
        // Checked again right before the call, since an earlier handler may have destroyed or
        // disabled this one.
        Component* c = h.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        call(*dynamic_cast<I*>(c));
        called = true;
    }
    return called;
}

} // namespace

EventSystem::EventSystem(World& world, InputSystem& input)
    : _world(world), _input(input), _sink(input.AddSink([this](const InputEvent& e) { OnInput(e); })) {
    assert(!gEventSystem && "one EventSystem at a time");
    gEventSystem = this;
}

EventSystem::~EventSystem() {
    // The sink's lambda captures this, so it must be gone before the object is.
    _input.RemoveSink(_sink);
    gEventSystem = nullptr;
}

EventSystem* EventSystem::Current() { return gEventSystem; }

GameObject* EventSystem::Raycast(Vec2 screen) const {
    // The frontmost hit ends the search even if it has no handler, so a plain raycast target
    // blocks the graphics behind it.
    for (const Graphic* graphic : RenderQueue::GraphicsFrontToBack(_world))
        if (graphic->Raycast(screen)) return graphic->gameObject();
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    return Raycast(_input.PointerPosition(pointerId)) != nullptr;
}

bool EventSystem::IsDragging(int pointerId) const {
    const PointerRecord* r = FindRecord(pointerId);
    return r && r->data.dragging;
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = _selected.Get();
    if (old == object) return;
    _selected = object; // before the calls, so a handler that selects again is not undone
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // Skipped when an OnDeselect handler has already moved the selection elsewhere.
    if (_selected.Get() == object) Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

EventSystem::PointerRecord& EventSystem::Record(int pointerId) {
    for (PointerRecord& r : _pointers)
        if (r.data.pointerId == pointerId) return r;
    _pointers.emplace_back();
    _pointers.back().data.pointerId = pointerId;
    return _pointers.back();
}

const EventSystem::PointerRecord* EventSystem::FindRecord(int pointerId) const {
    for (const PointerRecord& r : _pointers)
        if (r.data.pointerId == pointerId) return &r;
    return nullptr;
}

bool EventSystem::AnotherPointerDrags(int pointerId) const {
    for (const PointerRecord& r : _pointers)
        if (r.data.pointerId != pointerId && r.data.dragging) return true;
    return false;
}

void EventSystem::OnInput(const InputEvent& event) {
    switch (event.type) {
    case InputEventType::PointerDown: {
        PointerRecord& r = Record(event.pointerId);
        // Passing the last known position keeps PointerUp from treating this as a move, so the
        // lost release cannot start a drag.
        if (r.pressed) PointerUp(r, r.data.position, Release::Cancelled); // its release was lost
        PointerDown(r, event.position);
        break;
    }
    case InputEventType::PointerMove:
        PointerMove(Record(event.pointerId), event.position);
        break;
    case InputEventType::PointerUp:
        PointerUp(Record(event.pointerId), event.position, Release::Normal);
        break;
    case InputEventType::Scroll: {
        PointerEventData d;
        d.position = event.position;
        d.scrollDelta = event.delta;
        d.objectUnderPointer = Raycast(event.position);
        Execute<IScrollHandler>(HandlerObject<IScrollHandler>(d.objectUnderPointer.Get()),
                                [&](IScrollHandler& h) { h.OnScroll(d); });
        break;
    }
    case InputEventType::KeyDown:
    case InputEventType::TextInput:
    case InputEventType::TextComposition:
        SendToSelected(event);
        break;
    }
}

void EventSystem::PointerDown(PointerRecord& r, Vec2 position) {
    PointerEventData& d = r.data;
    const int pointerId = d.pointerId;
    // Clears what the previous press left behind; the pointer id is saved around it because Record
    // finds the entry by that id.
    d = PointerEventData{};
    d.pointerId = pointerId;
    d.position = d.pressPosition = position;
    GameObject* hit = Raycast(position);
    d.objectUnderPointer = hit;
    r.pressed = true;
    r.eligibleForClick = true;
    // Runs before the press handlers, so an object that selects itself in OnPointerDown stays
    // selected.
    DeselectUnlessWithin(hit);

    GameObject* downTarget = HandlerObject<IPointerDownHandler>(hit);
    r.clickTarget = HandlerObject<IPointerClickHandler>(hit);
    // An object that handles clicks but not presses still becomes the pressed object, and can get
    // OnPointerUp if it handles that.
    d.pointerPress = downTarget ? downTarget : r.clickTarget.Get();
    d.pointerDrag = HandlerObject<IBeginDragHandler, IDragHandler, IEndDragHandler>(hit);
    Execute<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void EventSystem::PointerMove(PointerRecord& r, Vec2 position) {
    PointerEventData& d = r.data;
    d.delta = position - d.position;
    d.position = position;
    // A pointer that is not pressed updates its position and delta without the cost of a raycast.
    if (!r.pressed) return;
    d.objectUnderPointer = Raycast(position);

    // Distance is measured from the press, not from the last move, so slow movement adds up. With
    // the threshold at 10, a press at (100, 100) becomes a drag at (106, 108).
    if (!d.dragging && d.pointerDrag && (position - d.pressPosition).Length() >= _dragThreshold) {
        d.dragging = true;
        d.isSecondaryDrag = AnotherPointerDrags(d.pointerId);
        // Stays false for the rest of the press, so returning to the start does not bring the
        // click back.
        r.eligibleForClick = false;
        // A button under a dragged list lets go once the list takes the drag.
        if (GameObject* pressed = d.pointerPress.Get(); pressed && pressed != d.pointerDrag.Get()) {
            Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            // Forgetting the pressed object keeps the release from sending it a second
            // OnPointerUp.
            d.pointerPress.Reset();
        }
        Execute<IBeginDragHandler>(d.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    }
    // The move that starts a drag sends OnBeginDrag and then OnDrag.
    if (d.dragging) Execute<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::PointerUp(PointerRecord& r, Vec2 position, Release release) {
    if (!r.pressed) return;
    PointerEventData& d = r.data;
    // A release away from the last position counts as a move first, so a quick flick with no move
    // event in between can still drag and drop.
    if (position != d.position) PointerMove(r, position);
    GameObject* under = Raycast(position);
    d.objectUnderPointer = under;
    d.delta = {};

    const bool cancelled = release == Release::Cancelled;
    if (d.dragging && d.pointerDrag) {
        // The drop target hears first, while the dragged object has not yet had OnEndDrag.
        if (!cancelled) Execute<IDropHandler>(HandlerObject<IDropHandler>(under), [&](IDropHandler& h) { h.OnDrop(d); });
        Execute<IEndDragHandler>(d.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    Execute<IPointerUpHandler>(d.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // A click needs the release to resolve to the same click object as the press; a different
    // child of one button still counts.
    if (!cancelled && r.eligibleForClick && r.clickTarget && HandlerObject<IPointerClickHandler>(under) == r.clickTarget.Get())
        Execute<IPointerClickHandler>(r.clickTarget.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(d); });

    // Reset after the calls, so IsDragging still answers true inside the drop and end-drag
    // handlers.
    r.pressed = false;
    r.eligibleForClick = false;
    r.clickTarget.Reset();
    d.dragging = false;
    d.isSecondaryDrag = false;
    d.pointerPress.Reset();
    d.pointerDrag.Reset();
}

void EventSystem::DeselectUnlessWithin(GameObject* pressed) {
    GameObject* selected = _selected.Get();
    if (!selected) return;
    // Pressing a child of the selected object keeps the selection; pressing empty space does not.
    if (pressed && (pressed == selected || pressed->IsChildOf(selected))) return;
    SetSelected(nullptr);
}

void EventSystem::SendToSelected(const InputEvent& event) {
    GameObject* selected = _selected.Get();
    // An inactive object stays selected but gets no keys or text until it is active again.
    if (!selected || !selected->ActiveInHierarchy()) return;
    Execute<ITextInputHandler>(selected, [&](ITextInputHandler& h) {
        switch (event.type) {
        case InputEventType::KeyDown:
            h.OnKeyDown(event.key);
            break;
        case InputEventType::TextInput:
            h.OnTextInput(event.text);
            break;
        case InputEventType::TextComposition:
            h.OnTextComposition(event.text);
            break;
        default:
            break;
        }
    });
}

} // namespace engine
