#pragma once
// Repeats an action while a finger holds the object down: the first repetition after
// FirstDelay, then every interval, the interval shrinking by Acceleration per repetition down
// to MinInterval; at most one repetition a frame. The action answers whether to go on, so a
// refusal ends the hold. Real time, so the game speed does not change the feel.
//
// It leaves the tap itself to the object's Button: a press that repeated reports Repeated()
// until the next press, so the click that ends it can be ignored.
#include <functional>

#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class HoldRepeat : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    float FirstDelay = 0.45f;
    float StartInterval = 0.2f;
    float MinInterval = 0.05f;
    float Acceleration = 0.85f;

    // Returns true to keep repeating.
    void SetAction(std::function<bool()> action) { _action = std::move(action); }
    bool IsHeld() const { return _held; }
    // The current or last press repeated at least once.
    bool Repeated() const { return _repeated; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

protected:
    void Update() override;
    void OnDisable() override { _held = false; }

private:
    std::function<bool()> _action;
    bool _held = false;
    bool _repeated = false;
    float _wait = 0;
    float _interval = 0;
};

} // namespace engine
