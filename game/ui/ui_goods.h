#pragma once
// The currency bar: gem, gold and weapon-box counters in the short currency format. In its
// first frame it reads the player state and subscribes to Event_UpdateCurrency on the bus (a
// subscription kept through non-forced clears); it unsubscribes when destroyed.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/frame/event_handler.h"
#include "game/frame/event_update_currency.h"

namespace engine {
class Text;
}

namespace game {

class UIGoods : public engine::Component {
public:
    // `reset` (the reset tickets) is not shown by the bar.
    void Init(std::int64_t gem, std::int64_t gold, std::int64_t box, std::int64_t reset);
    void RefreshGem(std::int64_t gem);
    void RefreshGold(std::int64_t gold);
    void RefreshWeaponBox(std::int64_t box);
    bool OnUpdateCurrency(Event_UpdateCurrency& e);

    engine::Handle<engine::Text> _gem;
    engine::Handle<engine::Text> _gold;
    engine::Handle<engine::Text> _weaponBox;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    EventHandler Handler() { return EventHandler::Bind(this, &UIGoods::OnUpdateCurrency); }

    bool _subscribed = false;
};

} // namespace game
