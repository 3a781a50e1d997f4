#pragma once
// One work slot of the work room: it holds a finished product until the player picks it up
// with a tap (a short tween), which frees the slot for the next product.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/ui/e_bingo_line.h"

namespace engine {
class Image;
class TweenAnimation;
} // namespace engine

namespace game {

class UIWorkItem : public engine::Component {
public:
    eBingoLine BingoLine() const { return _bingoLine; }
    int GetWorkMaterialIndex() const { return _createMaterialIndex; }
    bool IsFill() const { return _isFill; }
    // Part of a bingo and not being picked up.
    bool IsBingoBack() const { return _isBingoBack && !_IsTweening; }

    // Receives a finished product of material `materialIndex`.
    void Fill(int materialIndex);
    // The slot's tap.
    void GetItem();
    void StartGetTween(bool isBingo, bool isLevelUp);
    void CompleteGetItem();
    void InvokeEffect();

    int _index = 0;
    eBingoLine _bingoLine = eBingoLine::One;

protected:
    // Finds its children by name: "Image" (the icon, its button and tween), "MagicCasting" (the
    // open effect) and "BingoEffect".
    void Start() override;

private:
    int _createMaterialIndex = 0;
    bool _isBingoBack = false;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::GameObject> _objBingoBack;
    engine::Handle<engine::TweenAnimation> _tween;
    bool _IsTweening = false;
    engine::Handle<engine::GameObject> _openEffect;
    engine::Handle<engine::GameObject> _bingoEffect;
    bool _isFill = false;
    bool _isBingo = false;
};

} // namespace game
