#pragma once
// The puzzle's camera: it keeps the offset to its followed object that it had when it started
// and, while a game is being played, follows that object with smoothing. ShakeCamera shakes it
// briefly around where it stands, then puts it back.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math_types.h"

namespace engine {
class GameObject;
}

namespace game::Zentile {

class CameraController : public engine::Component {
public:
    static CameraController* Instance() { return _instance.Get(); }

    engine::Handle<engine::GameObject> target;
    // Seconds the follow takes to close about two thirds of the distance.
    float smoothTime = 0.1f;
    // Seconds of shaking a ShakeCamera starts, shortened by frame time x decreaseFactor.
    float shakeDuration = 0.1f;
    float shakeAmount = 0.2f;
    float decreaseFactor = 0.3f;

    void ShakeCamera();
    // Jumps to the followed object at the kept offset (a new board is not glided to).
    void SnapToTarget();
    bool Shaking() const { return _shakeLeft > 0; }

protected:
    void Awake() override { _instance = this; }
    void Start() override;
    void LateUpdate() override;

private:
    engine::Vec3 Wanted() const;

    static inline engine::Handle<CameraController> _instance;
    engine::Vec3 _offset{};
    engine::Vec3 _rest{};
    float _shakeLeft = 0;
};

} // namespace game::Zentile
