/*
 * Tints the target graphic on pointer down and restores its colour on release, on disabling, or
 * when interaction is turned off. The saved colour doubles as the pressed flag; clicks depend only
 * on being interactable.
 */
#include "engine/ui/button.h"

#include "engine/ui/graphic.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) EndTint();
}

Graphic* Button::TargetGraphic() const {
    if (Graphic* g = _targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Button::OnPointerDown(PointerEventData& /*event*/) {
    Graphic* target = TargetGraphic();
    // A second press during the first is ignored, otherwise the tinted colour would be saved as
    // the base.
    if (!_interactable || !_pressedTint || !target || _baseColor) return;
    const Color base = target->GetColor();
    const Color tint = *_pressedTint;
    _baseColor = base;
    target->SetColor({base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a});
}

void Button::OnPointerUp(PointerEventData& /*event*/) { EndTint(); }

void Button::OnPointerClick(PointerEventData& /*event*/) {
    if (_interactable) _onClick.Invoke();
}

void Button::OnDisable() { EndTint(); }

void Button::EndTint() {
    if (!_baseColor) return;
    if (Graphic* target = TargetGraphic()) target->SetColor(*_baseColor);
    _baseColor.reset();
}

} // namespace engine
