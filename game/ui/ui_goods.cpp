/*
 * Shows the counters from two sources that meet in Init: the save, read once in Start, and then
 * each currency event.
 */
#include "game/ui/ui_goods.h"

#include "engine/ui/text.h"
#include "game/frame/event_manager.h"
#include "game/frame/util_string.h"
#include "game/save/save_data.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

void ShowCount(const engine::Handle<engine::Text>& label, std::int64_t count) {
    if (engine::Text* text = label.Get()) text->SetText(Util_String::ChangeCurrency(count));
}

} // namespace

void UIGoods::Init(std::int64_t gem, std::int64_t gold, std::int64_t box, std::int64_t) {
    RefreshGem(gem);
    RefreshGold(gold);
    RefreshWeaponBox(box);
}

void UIGoods::RefreshGem(std::int64_t gem) { ShowCount(_gem, gem); }
void UIGoods::RefreshGold(std::int64_t gold) { ShowCount(_gold, gold); }
void UIGoods::RefreshWeaponBox(std::int64_t box) { ShowCount(_weaponBox, box); }

// The bar ignores the fourth count, so 0 stands in for it.
bool UIGoods::OnUpdateCurrency(Event_UpdateCurrency& e) {
    Init(e.Gem, e.Gold, e.WeaponTicket, 0);
    return true;
}

void UIGoods::Start() {
    if (UIManager* ui = UIManager::instance()) ui->SetUiGroup("UIGoods", this);
    // Fills the bar at once instead of leaving it until the first event.
    if (const SaveData* save = SaveData::instance())
        Init(save->GemCount(), save->GoldCount(), save->WeaponBox(), save->ResetTicket());
    EventManager::Instance().Subscribe<Event_UpdateCurrency>(Handler(), SubscribeOption::DontClear);
    _subscribed = true;
}

// The handler is bound to this object, so it must not outlive it on the bus. The flag covers
// destruction before Start has run.
void UIGoods::OnDestroy() {
    if (_subscribed) EventManager::Instance().Unsubscribe<Event_UpdateCurrency>(Handler());
}

} // namespace game
