#pragma once
// The expected damage per second of a loadout, from the same hit rules the battle rolls:
// the character's hit averaged over the critical draw at the middle of the weapon's bounds
// (the rule is linear in the roll) once per attack cycle, plus every hired mercenary's
// averaged hit once per its attack delay.
#include "game/autoplay/loadout.h"

namespace game {

class DamageModel {
public:
    static double Dps(const Loadout& loadout);
    static double HeroDps(const Loadout& loadout);
    static double MercenaryDps(const Loadout& loadout, eMercenary kind);
};

} // namespace game
