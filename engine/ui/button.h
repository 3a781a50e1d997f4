#pragma once
// A clickable control: raises its click event on a tap (press and release over it without
// a drag) while interactable, and can tint its target graphic while pressed.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return _onClick; }

    bool Interactable() const { return _interactable; }
    // Turning it off also ends a pressed tint.
    void SetInteractable(bool interactable);

    // The graphic the tint applies to; the graphic on the button's own object by default.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    // Multiplies the target's colour while pressed; none by default.
    void SetPressedTint(std::optional<Color> tint) { _pressedTint = tint; }
    bool IsPressed() const { return _baseColor.has_value(); }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnDisable() override;

private:
    void EndTint();

    UiEvent<> _onClick;
    bool _interactable = true;
    Handle<Graphic> _targetGraphic;
    std::optional<Color> _pressedTint;
    std::optional<Color> _baseColor; // the target's colour before the tint, while pressed
};

} // namespace engine
