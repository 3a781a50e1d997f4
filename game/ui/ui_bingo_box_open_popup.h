#pragma once
// The weapon box ("bingo box") popup: an opening animation, then five closed boxes that open
// on a tap or all at once on OK; the OK after all five are open hands the weapons to the board.
// The popup only shows a box the board has already rolled and stored.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/merge/board_save.h"

namespace engine {
class GameObject;
}

namespace game {

class UIBingoBoxItem;

class UIBingoBoxOpenPopup : public engine::Component {
public:
    static constexpr float kOpenEventSeconds = 0.6f;

    static UIBingoBoxOpenPopup* instance() { return _instance.Get(); }

    // `endPopup` gets the weapon levels once all five are open and OK is pressed; `end2` runs
    // when the popup has closed.
    void Show(const BoardSave::Box& box, std::function<void(const std::vector<int>&)> endPopup,
              std::function<void()> end2);
    void OpenEventComplete();
    void OnOK();
    void Close();
    bool IsOpen() const;
    const std::vector<int>& MergeList() const { return _mergeList; }

    engine::Handle<engine::GameObject> _thisObj;
    engine::Handle<engine::GameObject> _startEvent;
    engine::Handle<engine::GameObject> _getEvent;
    std::vector<engine::Handle<UIBingoBoxItem>> _item;

protected:
    void Awake() override;

private:
    std::function<void(const std::vector<int>&)> _end;
    std::function<void()> _end2;
    std::vector<int> _mergeList;

    static inline engine::Handle<UIBingoBoxOpenPopup> _instance;
};

} // namespace game
