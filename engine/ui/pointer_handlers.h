#pragma once
// The pointer events a component receives by implementing the matching interface. The event
// goes to the first object, from the hit object up through its ancestors, that has a component
// implementing it; every such component on that object is called.
//
// Order for a tap:           down, up, click (click only if released over the same handler)
// Order for drag-and-drop:   down, begin drag, drag..., drop (on the target under the pointer),
//                            end drag (on the dragged object), up
// A drag begins once the pointer has moved the drag threshold from where it went down; a
// press that becomes a drag gives no click, and an object that took the down but is not the
// one dragged gets its up at that moment. A mouse wheel turn is a scroll event for the object
// under the pointer.
#include "engine/ui/pointer_event_data.h"

namespace engine {

#define ENGINE_POINTER_HANDLER(Interface, Method)         \
    class Interface {                                     \
    public:                                               \
        virtual void Method(PointerEventData& event) = 0; \
                                                          \
    protected:                                            \
        ~Interface() = default;                           \
    };

ENGINE_POINTER_HANDLER(IPointerDownHandler, OnPointerDown)
ENGINE_POINTER_HANDLER(IPointerUpHandler, OnPointerUp)
ENGINE_POINTER_HANDLER(IPointerClickHandler, OnPointerClick)
ENGINE_POINTER_HANDLER(IBeginDragHandler, OnBeginDrag)
ENGINE_POINTER_HANDLER(IDragHandler, OnDrag)
ENGINE_POINTER_HANDLER(IEndDragHandler, OnEndDrag)
ENGINE_POINTER_HANDLER(IDropHandler, OnDrop)
ENGINE_POINTER_HANDLER(IScrollHandler, OnScroll)

#undef ENGINE_POINTER_HANDLER

} // namespace engine
