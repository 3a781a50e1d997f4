/*
 * Shows one mercenary as locked or available and handles its tap. Lock state and unlock stage come
 * from a MercenaryOffer looked up anew at each refresh and tap, so the row keeps no copy that
 * could grow stale. An accepted tap is passed to the panel.
 */
#include "game/menus/ui_mercenary_item.h"

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/color_gradient.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/data/mercenary_resource_data.h"
#include "game/frame/util_string.h"
#include "game/menus/mercenary_offer.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_mercenary_panel.h"

namespace game {
namespace {

} // namespace

// The frame's active flag is the selection state itself; a row without a frame counts as not
// selected.
bool UIMercenaryItem::Select() const {
    const engine::GameObject* frame = _select.Get();
    return frame && frame->ActiveSelf();
}

void UIMercenaryItem::SetSelect(bool selected) {
    if (engine::GameObject* frame = _select.Get()) frame->SetActive(selected);
}

void UIMercenaryItem::Refresh() {
    const std::optional<MercenaryOffer> offer = MercenaryOffer::Of(_type);
    // Without an offer the row keeps its previous look.
    if (!offer) return;
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(offer->resource->IconImage);
    if (engine::ColorGradient* gradient = _gradient.Get()) gradient->SetEnabled(offer->locked);
    if (engine::Text* unlock = _unLock.Get()) {
        unlock->gameObject()->SetActive(offer->locked);
        unlock->SetText(Util_String::Format(GameDataManager::Localized("Common_NeedStage"), {std::to_string(offer->resource->AbleStage)}));
    }
}

void UIMercenaryItem::OnClick() {
    // A tap on the selected row ends here, before the offer is looked up.
    if (Select()) return;
    const std::optional<MercenaryOffer> offer = MercenaryOffer::Of(_type);
    if (!offer) return;
    // A locked row does not reach the panel, so the current selection stays.
    if (offer->locked) {
        if (UICommonPopup* popup = UICommonPopup::instance())
            popup->ShowOKPopup(
                Util_String::Format(GameDataManager::Localized("PopupText_Mercenary_StageLack"), {std::to_string(offer->resource->AbleStage)}),
                "", nullptr, false);
        return;
    }
    if (UIMercenaryPanel* panel = _parent.Get()) panel->Select(*this);
}

} // namespace game
