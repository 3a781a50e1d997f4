#pragma once
// Scene data of the notice that progress is not saved: a red band across the top of the
// screen, below the currency bar, that taps pass through. Starts hidden.
namespace engine {
class GameObject;
}

namespace game {

class UIUnsavedNotice;

class UnsavedNoticeBuilder {
public:
    static UIUnsavedNotice* Build(engine::GameObject* canvas);
};

} // namespace game
