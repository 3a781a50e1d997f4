#pragma once
// The mercenary menu: the list of the twelve mercenaries, the selected one as a large figure
// with its name, level, attack and next price, and the level-up for gold or gems.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/data/e_mercenary.h"
#include "game/menus/purchase_result.h"

namespace engine {
class Text;
}

namespace game {

class SpriteAnimation;
class UIMercenaryItem;

class UIMercenaryPanel : public engine::Component {
public:
    // Opening: Gladiator01 selected and shown, every row redrawn.
    void Init();
    void AllNotSelect();
    // Replaces the figure under _createPos by a new instance of the template at `path`.
    void LoadUiMercenary(const std::string& path);
    void RefreshUi(const std::string& name, const std::string& lv, const std::string& atk, const std::string& price,
                   bool goldType);
    // Redraws every row (lock state, icon, unlock stage).
    void RefreshAllUi();
    // The level-up button.
    void OnLevelUp() { (void)LevelUp(); }
    // One purchase of a held gold button: true when the next repetition may follow.
    bool OnLevelUpRepeat();
    // Makes the row the selection and shows its mercenary (the row's tap, once its checks passed).
    void Select(UIMercenaryItem& row);

    eMercenary CurSelect = eMercenary::Gladiator01;

    // Scene wiring.
    engine::Handle<engine::GameObject> _createPos;
    engine::Handle<engine::GameObject> _transListMercenary;
    engine::Handle<engine::GameObject> _btnGold;
    engine::Handle<engine::GameObject> _btnGem;
    engine::Handle<engine::Text> _title;
    std::vector<engine::Handle<engine::Text>> _arrPrice;
    engine::Handle<engine::Text> _level;
    engine::Handle<engine::Text> _textAttack;
    engine::Handle<SpriteAnimation> _effect;

private:
    std::vector<UIMercenaryItem*> Rows() const;
    // Name, level, attack, price and currency button of `kind`.
    void ShowSelected(eMercenary kind);
    PurchaseResult LevelUp();
    void Resolve(PurchaseResult result);
};

} // namespace game
