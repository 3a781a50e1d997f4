#pragma once
// The dressing room's inventory: the cloth and hair tabs, the selected item of each, the
// information and buy buttons, and closing with the confirmation of a changed costume.
#include <array>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/menus/e_inventory_tab.h"
#include "game/menus/inventory_tab.h"

namespace game {

struct ClothData;
struct HairData;
class UIItemInfoPopup;
class UIMyRoom;

class UIMyRoomInventoryPopup : public engine::Component {
public:
    void Init();
    void OnTab01();
    void OnTab02();
    // Both tab buttons, and the rows of the shown tab with `action` (may be empty).
    void RefreshItem(int tab, const std::function<void(int)>& action);
    void OnInfoPopup();
    void OnInfoPopup(const ClothData& data);
    void OnInfoPopup(const HairData& data);
    void SetInfoButBtn(bool info);
    void Close();

    engine::Handle<UIMyRoom> _myRoom;
    eInventoryTab eTab = eInventoryTab::Cloth;
    const ClothData* CurClothData = nullptr;
    const HairData* CurHairData = nullptr;
    std::string _spriteTabSelect;
    std::string _spriteTabNoSelect;
    engine::Handle<engine::GameObject> _infoBtn;
    std::array<InventoryTab, 2> _tab;
    engine::Handle<UIItemInfoPopup> _infoPopup;

private:
    // The tab buttons' action: records the selected item and shows the information button
    // exactly when it is owned.
    std::function<void(int)> SelectAction();
    // Stores the worn costume, takes it as the "before" one, redraws the portrait and hides.
    void Leave();
};

} // namespace game
