#include "game/ui/ui_bingo_box_open_popup.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "game/ui/popup_close.h"
#include "game/ui/ui_bingo_box_item.h"

namespace game {
namespace {

void SetActive(const engine::Handle<engine::GameObject>& handle, bool active) {
    if (engine::GameObject* object = handle.Get()) object->SetActive(active);
}

} // namespace

void UIBingoBoxOpenPopup::Awake() {
    _instance = this;
    SetActive(_thisObj, false);
    SetActive(_startEvent, false);
    SetActive(_getEvent, false);
}

bool UIBingoBoxOpenPopup::IsOpen() const {
    const engine::GameObject* root = _thisObj.Get();
    return root && root->ActiveSelf();
}

void UIBingoBoxOpenPopup::Show(const BoardSave::Box& box, std::function<void(const std::vector<int>&)> endPopup,
                               std::function<void()> end2) {
    _mergeList.clear();
    for (int slot : box)
        if (slot > 0) _mergeList.push_back(slot);
    _end = std::move(endPopup);
    _end2 = std::move(end2);
    SetActive(_thisObj, true);
    SetActive(_startEvent, true);
    SetActive(_getEvent, false);
    for (std::size_t k = 0; k < _item.size() && k < box.size(); ++k)
        if (UIBingoBoxItem* item = _item[k].Get()) item->SetContent(box[k]);
    StopAllRoutines();
    RunAfter(kOpenEventSeconds, [this] { OpenEventComplete(); });
}

void UIBingoBoxOpenPopup::OpenEventComplete() {
    SetActive(_startEvent, false);
    SetActive(_getEvent, true);
}

void UIBingoBoxOpenPopup::OnOK() {
    const bool allOpen = std::ranges::all_of(_item, [](const engine::Handle<UIBingoBoxItem>& h) {
        const UIBingoBoxItem* item = h.Get();
        return !item || item->IsBtnClick;
    });
    if (!allOpen) {
        OpenEventComplete();
        for (const auto& handle : _item)
            if (UIBingoBoxItem* item = handle.Get()) item->OnBtnClick();
        return;
    }
    SetActive(_getEvent, false);
    if (auto end = std::exchange(_end, nullptr)) end(_mergeList);
    Close();
}

void UIBingoBoxOpenPopup::Close() {
    PopupClose::Run(*this, _thisObj.Get());
    RunAfter(PopupClose::HideDelay, [this] {
        if (auto end2 = std::exchange(_end2, nullptr)) end2();
    });
}

} // namespace game
