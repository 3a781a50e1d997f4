#pragma once
// Turns the input system's pointer, key and text events into the interface's events: hit
// testing over the graphics front to back (canvas sorting, then tree order; only active,
// enabled raycast targets inside their rect and unclipped), then the pointer handlers of
// pointer_handlers.h and the selection handlers of selection_handlers.h. Each pointer id is
// followed on its own, so a second finger can press and drag while the first one drags.
// Owned by the executable or the test, after the World and the InputSystem.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class EventSystem {
public:
    EventSystem(World& world, InputSystem& input);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* Current();

    // Screen points a press must move before it becomes a drag.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float points) { _dragThreshold = points; }

    // The object of the frontmost graphic hit at `screen`, or null.
    GameObject* Raycast(Vec2 screen) const;
    // Whether the pointer is over an interface graphic (a world tap under a button is not one).
    bool IsPointerOverGameObject(int pointerId = 0) const;
    bool IsDragging(int pointerId) const;

    // The focused object (an input field), or null. Selecting tells the old one OnDeselect and
    // the new one OnSelect. A press anywhere outside the selected object deselects it.
    GameObject* Selected() const { return _selected.Get(); }
    void SetSelected(GameObject* object);

private:
    struct PointerRecord {
        PointerEventData data;
        bool pressed = false;
        bool eligibleForClick = false;
        Handle<GameObject> clickTarget;
    };
    PointerRecord& Record(int pointerId);
    const PointerRecord* FindRecord(int pointerId) const;
    bool AnotherPointerDrags(int pointerId) const;

    void OnInput(const InputEvent& event);
    void PointerDown(PointerRecord& r, Vec2 position);
    void PointerMove(PointerRecord& r, Vec2 position);
    // A cancelled release (one the platform lost) ends a drag and a press without drop or click.
    enum class Release { Normal, Cancelled };
    void PointerUp(PointerRecord& r, Vec2 position, Release release);
    void DeselectUnlessWithin(GameObject* pressed);
    void SendToSelected(const InputEvent& event);

    World& _world;
    InputSystem& _input;
    InputSystem::SinkId _sink;
    float _dragThreshold = 10;
    std::vector<PointerRecord> _pointers;
    Handle<GameObject> _selected;
};

} // namespace engine
