#pragma once
// The information popup of one costume: icon, name, the six bonuses, the description, the
// prices, and the purchase with its refusals and confirmation.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/menus/e_inventory_tab.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

struct ClothData;
struct HairData;
struct ItemData;
class UIMyRoomInventoryPopup;

class UIItemInfoPopup : public engine::Component {
public:
    void Show(const HairData& data, UIMyRoomInventoryPopup* parent);
    void Show(const ClothData& data, UIMyRoomInventoryPopup* parent);
    // The six bonus lines, each followed by a line break.
    static std::string HairInfo(const HairData& data);
    static std::string ClothInfo(const ClothData& data);
    // Buys the item shown: level, gems, gold checked in that order, then the question; the
    // answer checks again and stores price and costume together.
    void Buy();
    void Close() { gameObject()->SetActive(false); }

    eInventoryTab Tab() const { return _eTab; }
    const ItemData* Shown() const;

    engine::Handle<UIMyRoomInventoryPopup> _parent;
    std::string _getSprite;
    std::string _notGetSprite;
    engine::Handle<engine::Image> _itemBack;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Text> _name;
    engine::Handle<engine::Text> _elementInfo;
    engine::Handle<engine::Text> _gemCount;
    engine::Handle<engine::Text> _goldCount;
    std::array<engine::Handle<engine::GameObject>, 2> _goods; // gem, then gold
    engine::Handle<engine::GameObject> _btnOK;
    engine::Handle<engine::GameObject> _btnBuy;
    engine::Handle<engine::Text> _desc;

private:
    void ShowItem(const ItemData& item, eInventoryTab tab, const std::string& info, UIMyRoomInventoryPopup* parent);
    void Bought();

    eInventoryTab _eTab = eInventoryTab::Cloth;
    const HairData* _hairData = nullptr;
    const ClothData* _clothData = nullptr;
};

} // namespace game
