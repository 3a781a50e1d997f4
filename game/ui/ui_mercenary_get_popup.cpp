/*
 * Shows one popup for a mercenary record, filled afresh by ShowOKPopup each time and hidden until
 * then by Awake. Confirming runs the stored action and then closes, while cancelling only closes.
 */
#include "game/ui/ui_mercenary_get_popup.h"

#include <utility>

#include "engine/core/templates.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/string_extension.h"
#include "game/ui/popup_close.h"

namespace game {

void UIMercenaryGetPopup::Awake() {
    _instance = this;
    if (engine::GameObject* root = _thisObj.Get()) root->SetActive(false);
}

void UIMercenaryGetPopup::ShowOKPopup(const MercenaryResourceData* mData, const std::string& textOK,
                                      std::function<void()> action) {
    if (!mData) return;
    const GameDataManager& data = *GameDataManager::instance();
    if (engine::GameObject* root = _thisObj.Get()) root->SetActive(true);
    if (engine::GameObject* ok = _okBtn.Get()) {
        ok->SetActive(true);
        if (ok->ChildCount() > 0)
            if (auto* label = ok->Child(0)->GetComponent<engine::Text>())
                label->SetText(textOK.empty() ? data.GetStringData("CommonPopup_Button_Confirm") : textOK);
    }
    _actionOK = std::move(action);
    if (engine::Text* name = _name.Get()) name->SetText(data.GetStringData(mData->Name));
    if (engine::Text* info = _info.Get()) info->SetText(data.GetStringData(mData->AbleText));

    // The texts are already set at this point, so a missing _createPos costs only the figure.
    engine::GameObject* createPos = _createPos.Get();
    if (!createPos) return;
    // Each call adds at most one figure, so removing the first child is enough to keep a single
    // one in place.
    if (createPos->ChildCount() > 0) engine::Object::Destroy(createPos->Child(0));
    if (engine::GameObject* figure = engine::Templates::Instantiate(mData->UiCharacter, createPos)) {
        StringExtension::ChangeLayersRecursively(figure, "Front_UI");
        figure->SetLocalPosition({});
        figure->SetLocalScale(engine::Vec3::One());
    }
}

void UIMercenaryGetPopup::OnOk() {
    // Runs a copy, since the action may open this popup again and replace _actionOK while it is
    // still being executed.
    if (std::function<void()> action = _actionOK) action();
    Close();
}

void UIMercenaryGetPopup::Close() { PopupClose::Run(*this, _thisObj.Get()); }

} // namespace game
