/*
 * Takes the weapon box from the opening event to the handover of its weapons. Show fills the items
 * and starts a timer that switches to the second view; OnOK opens whatever is still closed, or,
 * when nothing is, passes the levels on and closes. Whether a box is open is kept in the items,
 * not here.
 */
#include "game/ui/ui_bingo_box_open_popup.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "game/frame/component_extension.h"
#include "game/ui/popup_close.h"
#include "game/ui/ui_bingo_box_item.h"

namespace game {
namespace {

} // namespace

void UIBingoBoxOpenPopup::Awake() {
    _instance = this;
    ComponentExtension::SetActive(_thisObj, false);
    ComponentExtension::SetActive(_startEvent, false);
    ComponentExtension::SetActive(_getEvent, false);
}

bool UIBingoBoxOpenPopup::IsOpen() const {
    const engine::GameObject* root = _thisObj.Get();
    return root && root->ActiveSelf();
}

void UIBingoBoxOpenPopup::Show(const BoardSave::Box& box, std::function<void(const std::vector<int>&)> endPopup,
                               std::function<void()> end2) {
    _mergeList.clear();
    // Only positive slots are weapon levels: 3, 0, 5, 5, 2 gives 3, 5, 5, 2, with order and
    // duplicates kept.
    for (int slot : box)
        if (slot > 0) _mergeList.push_back(slot);
    _end = std::move(endPopup);
    _end2 = std::move(end2);
    ComponentExtension::SetActive(_thisObj, true);
    ComponentExtension::SetActive(_startEvent, true);
    ComponentExtension::SetActive(_getEvent, false);
    for (std::size_t k = 0; k < _item.size() && k < box.size(); ++k)
        if (UIBingoBoxItem* item = _item[k].Get()) item->SetContent(box[k]);
    // Drops what an earlier showing left pending, such as a hide that would close this one. It
    // must come before RunAfter, whose timer it would cancel too.
    StopAllRoutines();
    RunAfter(kOpenEventSeconds, [this] { OpenEventComplete(); });
}

void UIBingoBoxOpenPopup::OpenEventComplete() {
    ComponentExtension::SetActive(_startEvent, false);
    ComponentExtension::SetActive(_getEvent, true);
}

void UIBingoBoxOpenPopup::OnOK() {
    // An item that is not there counts as open, so it cannot block the handover.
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
    ComponentExtension::SetActive(_getEvent, false);
    // Emptied before the call, so another OK during the closing delay does not hand the weapons
    // over again.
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
