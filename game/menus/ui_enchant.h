#pragma once
// The enchant menu: four pages (normal, special, random, mercenary) of three rows each. Shows
// one page at a time and refreshes its rows from the player's levels.
#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/data/e_enchant_level_data.h"
#include "game/menus/e_ui_enchant.h"

namespace game {

class SpriteAnimation;
class UIEnchantItem;

class UIEnchant : public engine::Component {
public:
    static constexpr int kPageCount = 4;

    static UIEnchant* Instance() { return _instance.Get(); }

    void Init() { SetEnableMenu(static_cast<int>(eUIEnchant::Normal)); }
    // Shows page `index` and refreshes its three rows; an index outside 0..3 refreshes none.
    void SetEnableMenu(int index);
    // The row whose Type is `type`, searched over every page in order; null when none.
    UIEnchantItem* GetItem(int type) const;
    // Redraws the row of kind `e`.
    void SetItem(int e);
    // The page's sparkle after a successful upgrade.
    void PlayEffect(eUIEnchant page);

    eUIEnchant CurMenu() const { return _curMenu; }

    // Scene wiring, in eUIEnchant order.
    std::array<engine::Handle<engine::GameObject>, kPageCount> _menu;
    std::array<engine::Handle<engine::GameObject>, kPageCount> _title;
    engine::Handle<SpriteAnimation> NormalEffect;
    engine::Handle<SpriteAnimation> SpecialEffect;
    engine::Handle<SpriteAnimation> RandomEffect;
    engine::Handle<SpriteAnimation> MercenaryEffect;

protected:
    void Awake() override { _instance = this; }

private:
    static inline engine::Handle<UIEnchant> _instance;
    eUIEnchant _curMenu = eUIEnchant::Normal;
};

} // namespace game
