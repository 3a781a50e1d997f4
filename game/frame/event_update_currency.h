#pragma once
// The currency-changed event: the three totals at the moment of the change.
#include <cstdint>

#include "game/frame/event.h"

namespace game {

class Event_UpdateCurrency final : public KVR::PooledEvent<Event_UpdateCurrency> {
public:
    static Event_UpdateCurrency* Create(std::int64_t gem, std::int64_t gold, std::int64_t weaponTicket) {
        Event_UpdateCurrency* e = Get();
        e->Gem = gem;
        e->Gold = gold;
        e->WeaponTicket = weaponTicket;
        return e;
    }
    void Clear() override {
        Gem = 0;
        Gold = 0;
        WeaponTicket = 0;
    }

    std::int64_t Gem = 0;
    std::int64_t Gold = 0;
    std::int64_t WeaponTicket = 0; // weapon boxes
};

} // namespace game
