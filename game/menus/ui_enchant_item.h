#pragma once
// One enchant row: its texts, its buy buttons and the upgrade itself (price, chance roll,
// refusals, their lines and sounds).
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/data/e_enchant_level_data.h"
#include "game/menus/purchase_result.h"

namespace engine {
class Text;
}

namespace game {

class UIToastPopup;

class UIEnchantItem : public engine::Component {
public:
    // Recomputes the row from the table and the saved level; a kind with no saved level or no
    // record leaves the row as it is.
    void Redraw();
    void Refresh(const std::string& title, const std::string& before, const std::string& after, const std::string& lv,
                 const std::string& price, bool isRandom, float randomPer, bool isGem, bool isMax);
    // The buy button.
    void OnEnchant() { (void)Attempt(); }
    // One purchase of a held gold button: true when the next repetition may follow (bought and
    // sold for gold); a refusal or a lost roll ends the hold. Gem rows never repeat.
    bool OnEnchantRepeat();
    // After a successful upgrade: the row's page again, and its sparkle.
    void Refresh();

    eEnchantLevelData Type = eEnchantLevelData::NormalAttack;
    engine::Handle<UIToastPopup> toastPopup;
    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Before;
    engine::Handle<engine::Text> After;
    engine::Handle<engine::Text> Lv1;
    engine::Handle<engine::Text> Lv2;
    engine::Handle<engine::Text> RandomPer;
    engine::Handle<engine::Text> PriceGem;
    engine::Handle<engine::Text> PriceGold;
    engine::Handle<engine::GameObject> BtnGold;
    engine::Handle<engine::GameObject> BtnGem;
    engine::Handle<engine::GameObject> ObjLv;
    engine::Handle<engine::GameObject> ObjLvGroup;

private:
    // The whole button press; for a gem row the answer is known only after the confirmation,
    // so it reports NotAvailable until then.
    PurchaseResult Attempt();
    void Resolve(PurchaseResult result);
};

} // namespace game
