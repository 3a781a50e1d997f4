#pragma once
// One of the five boxes of a weapon box: closed until tapped (or until OK opens it), then it
// shows its weapon or its gems. What it holds was rolled and stored before the popup opened.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

struct WeaponData;

class UIBingoBoxItem : public engine::Component {
public:
    static constexpr float kRevealSeconds = 0.25f;
    static constexpr int kGemIcons = 10;

    // A level, BoardSave::kGemSlot, or 0 for an empty slot; the box is closed again.
    void SetContent(int slot);
    void OnBtnClick();

    bool IsBtnClick = false;
    const WeaponData* data = nullptr;
    bool _isGem = false;

    engine::Handle<engine::GameObject> _box;
    engine::Handle<engine::GameObject> _pet;
    engine::Handle<engine::GameObject> _gem;
    engine::Handle<engine::Image> _imageBox;
    engine::Handle<engine::Image> _imagePet;
    engine::Handle<engine::Text> _lv;
};

} // namespace game
