#!/usr/bin/env python3
"""Plays the balance of balance.py with a greedy model player and prints how
many hits and seconds the monsters take along the stages.

    python3 tools/tables/simulate.py [hours of game time, default 200]

The model player fights at game speed 1 and, after every kill, spends gold and
gems on whatever adds the most damage per second per coin: a weapon bought on
the merge board (one per charge, 1.9 s a charge, at most 16 held; equal
levels merge at once), an enchant level (a chance row costs its price over
its chance), or a mercenary level.  Gems come only from the bonus witch
(about 210 an hour) and the start gems; weapon boxes, costumes, buffs, boss
fights and offline gold are left out, so a real player is somewhat ahead of
this one.  A tenth stage that would take more than 60 s parks the player on
the stage before it until the boss would fall within 50 s.
"""

import math
import sys

import balance as b

ATTACK_ANIMATION = 0.8333335      # attack animation of one hero cycle at speed 1
DEATH_SECONDS = 1.0               # death animation and the next monster
CHARGE_SECONDS = 1.9
CHARGE_CAP = 16
GEMS_PER_SECOND = 17.5 / 300      # the bonus witch: 12-23 gems every 300 s
BOSS_CLOCK = 60.0

# Enchant rows as the model reads them: value per level, cap, currency, prices, chance.
ENCHANT = {k: (v[1], v[2], "gem" if v[3] == 1 else "gold", v[4], v[5], v[6], v[7], v[8])
           for k, v in b.ENCHANTS.items()}


def crit_probability(chance):
    """A hit is critical when the chance is at least a draw from 0 to 99."""
    if chance < 0:
        return 0.0
    return min(1.0, (math.floor(chance) + 1) / 100.0)


class Player:
    def __init__(self):
        self.time = 0.0
        self.stage = 1
        self.gold = b.HERO_START_GOLD
        self.gems = b.HERO_START_GEMS
        self.weapon = 1
        self.board = [0] * (b.WEAPON_LEVELS + 2)
        self.board[1] = 1
        self.charges = 0.0
        self.enchant = {k: 0 for k in ENCHANT}
        self.luck = {k: 0.0 for k in ENCHANT}
        self.mercenary = [0] * len(b.MERCENARIES)
        self.parked = False

    def effect(self, kind, levels=None):
        return ENCHANT[kind][0] * (levels or self.enchant)[kind]

    def hero_hit(self, levels=None):
        """Expected damage of one hero hit (the battle's formula, averaged)."""
        E = lambda k: self.effect(k, levels)
        w = self.weapon
        chance = b.weapon_critical_chance(w) + E("NormalCriChance") + E("SpecialCriChance") + E("RandomCriChance")
        base = b.weapon_table_average(w) + E("NormalAttack")
        mult = E("SpecialAttack") / 100 + E("RandomAttack") / 100 + 1
        factor = b.weapon_critical_add(w) + E("SpecialCriAttack") / 100 + E("RandomCriAttack") / 100
        return base * mult + crit_probability(chance) * ((base + mult) * factor + E("NormalCriAttack"))

    def hero_dps(self, levels=None):
        return self.hero_hit(levels) / (ATTACK_ANIMATION + b.weapon_casting_wait(1))

    def mercenary_dps(self, levels=None, hired=None):
        E = lambda k: self.effect(k, levels)
        total = 0.0
        for tier, (_, klass, _, _) in enumerate(b.MERCENARIES):
            lv = (hired or self.mercenary)[tier]
            if lv <= 0:
                continue
            hit = (b.mercenary_min_damage(tier, klass, lv) + b.mercenary_max_damage(tier, klass, lv)) / 2
            hit *= 1 + E("MercenaryAttack") / 100
            p = crit_probability(b.mercenary_critical_chance(lv) + E("MercenaryCriChance"))
            factor = b.mercenary_critical_factor(lv) + E("MercenaryCriAttack") / 100
            hit = hit * (1 - p) + hit * factor * p
            total += hit / (b.MERCENARY_ATTACK_DELAY[klass] + b.MERCENARY_ANIMATION_SECONDS)
        return total

    def dps(self, levels=None, hired=None):
        return self.hero_dps(levels) + self.mercenary_dps(levels, hired)

    def kill_seconds(self, stage):
        return b.monster_hp(stage) / self.dps()

    def hero_attacks(self, stage):
        """Hero attacks the monster survives, mercenaries included."""
        return self.kill_seconds(stage) / (ATTACK_ANIMATION + b.weapon_casting_wait(1))

    def purchase_level(self):
        return 1 if self.weapon < 10 else self.weapon - 8

    def place_weapon(self, level):
        self.board[level] += 1
        while self.board[level] >= 2 and level < b.WEAPON_LEVELS:
            self.board[level] -= 2
            level += 1
            self.board[level] += 1
        self.weapon = max(self.weapon, level)

    def offers(self):
        """(value per coin, currency, price, chance, action) of every affordable upgrade."""
        now = self.dps()
        found = []
        level = self.purchase_level()
        price = b.weapon_price(level)
        if self.charges >= 1 and self.weapon < b.WEAPON_LEVELS and price <= self.gold:
            needed = 2 ** (self.weapon - level)
            gain = self.hero_dps() * (b.weapon_table_average(self.weapon + 1)
                                      / b.weapon_table_average(self.weapon) - 1) / needed
            found.append((gain / price, "gold", price, 1.0, ("weapon", level)))
        for kind, (_, cap, currency, start, add, by_chance, c0, drop) in ENCHANT.items():
            lv = self.enchant[kind]
            if lv >= cap:
                continue
            price = start + lv * add
            chance = max(0.01, crit_probability(c0 - drop * lv)) if by_chance else 1.0
            if price > (self.gold if currency == "gold" else self.gems):
                continue
            trial = dict(self.enchant)
            trial[kind] += 1
            found.append(((self.dps(trial) - now) * chance / price, currency, price, chance, ("enchant", kind)))
        for tier, (_, _, _, cap) in enumerate(b.MERCENARIES):
            lv = self.mercenary[tier]
            if lv <= 0 or lv >= cap:
                continue
            cost_type, price = b.mercenary_price(tier, lv, cap)
            currency = "gem" if cost_type == 1 else "gold"
            if price > (self.gold if currency == "gold" else self.gems):
                continue
            trial = list(self.mercenary)
            trial[tier] += 1
            found.append(((self.dps(None, trial) - now) / price, currency, price, 1.0, ("mercenary", tier)))
        return found

    def spend(self):
        for _ in range(400):
            offers = self.offers()
            if not offers:
                return
            gem_offers = [o for o in offers if o[1] == "gem"]
            best = max(gem_offers or offers, key=lambda o: o[0])
            _, currency, price, chance, (what, which) = best
            if currency == "gold":
                self.gold -= price
            else:
                self.gems -= price
            if what == "weapon":
                self.charges -= 1
                self.place_weapon(which)
            elif what == "mercenary":
                self.mercenary[which] += 1
            else:
                # Chance rows succeed on average once per 1/chance tries.
                self.luck[which] += chance
                if self.luck[which] >= 1:
                    self.luck[which] -= 1
                    self.enchant[which] += 1

    def fight_one(self):
        stage = self.stage
        for tier, (_, _, able, _) in enumerate(b.MERCENARIES):
            if self.mercenary[tier] == 0 and able <= stage - 1:
                self.mercenary[tier] = 1
        seconds = self.kill_seconds(stage)
        if stage % 10 == 0 and seconds > BOSS_CLOCK:
            self.parked = True
        if self.parked:
            fought = stage - 1
            seconds = self.kill_seconds(fought)
            if self.kill_seconds(stage) <= BOSS_CLOCK - 10:
                self.parked = False
        else:
            fought = stage
            self.stage += 1
        self.gold += b.kill_gold(fought)
        elapsed = seconds + DEATH_SECONDS
        self.time += elapsed
        self.gems += GEMS_PER_SECOND * elapsed
        self.charges = min(CHARGE_CAP, self.charges + elapsed / CHARGE_SECONDS)
        self.spend()


MILESTONES = [1, 10, 50, 100, 200, 300, 400, 500, 700, 1000, 1500, 2000, 3000, 4000, 5000, 7500,
              10000, 12500, 15000, 17500, 20000, 22500, 25000, 27500, 30000, 32500, 35000]


def next_multiple(stage, step):
    return (stage // step + 1) * step


def main():
    hours = float(sys.argv[1]) if len(sys.argv) > 1 else 200
    player = Player()
    pending = list(MILESTONES)
    print(" stage  hours weapon  hits  kill s  boss s  100th s  hero share  mercenary levels")
    while player.time < hours * 3600:
        while pending and player.stage >= pending[0] and not player.parked:
            s = pending.pop(0)
            normal = s + 1 if (s + 1) % 10 else s + 2
            boss = next_multiple(s, 10) if next_multiple(s, 10) % 100 else next_multiple(s, 10) + 10
            print("%6d %6.1f %6d %6.1f %7.1f %7.1f %8.1f %8.0f%%   %s" % (
                s, player.time / 3600, player.weapon, player.hero_attacks(normal), player.kill_seconds(normal),
                player.kill_seconds(boss), player.kill_seconds(next_multiple(s, 100)),
                100 * player.hero_dps() / player.dps(), ",".join(map(str, player.mercenary))))
        player.fight_one()
    print("after %.0f h: stage %d, weapon %d" % (hours, player.stage, player.weapon))
    print("enchant levels: " + ", ".join("%s %d" % kv for kv in player.enchant.items() if kv[1]))


if __name__ == "__main__":
    main()
