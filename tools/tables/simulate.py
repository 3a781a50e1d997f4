#!/usr/bin/env python3
"""Plays the balance of balance.py with a greedy model player and prints how
many hits and seconds the monsters take along the stages.

    python3 tools/tables/simulate.py [hours of game time, default 200]
    python3 tools/tables/simulate.py 24 --pacing [--policy active|casual]

The model player fights at game speed 1 and, after every kill, spends gold and
gems on whatever adds the most damage per second per coin: a weapon bought on
the merge board (one per charge, 1.9 s a charge, at most 16 held; equal
levels merge at once), an enchant level (a chance row costs its price over
its chance), or a mercenary level.  Gems come only from the bonus witch
(about 210 an hour) and the start gems; the free weapon boxes open as they come.
Costumes, buffs, quests, the shop and boss fights are left out, so a real player
is somewhat ahead of this one.  With --policy casual the model spends only one
minute in every 30, touches few witches and sleeps 8 hours a night, paid by the
offline gold.  --pacing prints the figures of the autoplayer's pacing.txt (in
seconds of game time) for a quick look before the real game plays the tables.
A tenth stage that would take more than 60 s parks the player on the stage
before it until the boss would fall within 50 s.
"""

import math
import random
import sys

import balance as b

ATTACK_ANIMATION = 0.8333335      # attack animation of one hero cycle at speed 1
DEATH_SECONDS = 1.0               # death animation and the next monster
CHARGE_SECONDS = 1.9
CHARGE_CAP = 16
GEMS_PER_SECOND = 17.5 / 300      # the bonus witch: 12-23 gems every 300 s
BOSS_CLOCK = 60.0
CASUAL_PERIOD = 1800.0            # the casual player acts one minute in every 30 ...
CASUAL_ACT_SECONDS = 60.0
CASUAL_DAY_SECONDS = 16 * 3600.0  # ... and is away 8 hours a night
CASUAL_NIGHT_SECONDS = 8 * 3600.0
CASUAL_WITCH_SHARE = 1 / 30.0     # the witch is touched only while acting

# Enchant rows as the model reads them: value per level, cap, currency, prices, chance.
ENCHANT = {k: (v[1], v[2], "gem" if v[3] == 1 else "gold", v[4], v[5], v[6], v[7], v[8])
           for k, v in b.ENCHANTS.items()}


def crit_probability(chance):
    """A hit is critical when the chance is at least a draw from 0 to 99."""
    if chance < 0:
        return 0.0
    return min(1.0, (math.floor(chance) + 1) / 100.0)


class Player:
    def __init__(self, policy="active", seed=1):
        self.policy = policy
        self.random = random.Random(seed)
        self.awake = 0.0
        self.box_clock = 0.0
        self.hired_at = [None] * len(b.MERCENARIES)
        self.weapon_at = {1: 0.0}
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
        if level > self.weapon:
            self.weapon = level
            self.weapon_at[level] = self.time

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

    def acting(self):
        """The casual player acts one minute in every 30 and sleeps 8 hours a night."""
        if self.policy == "active":
            return True
        return self.time % CASUAL_PERIOD < CASUAL_ACT_SECONDS

    def open_box(self):
        """A weapon box: 1 to 5 levels below the best weapon, or a few gems."""
        draw = self.random.randrange(1000)
        for below, odds in enumerate(b.WEAPON_BOX_ODDS, start=1):
            if draw < odds:
                self.place_weapon(max(1, self.weapon - below))
                return
            draw -= odds
        self.gems += b.constants()["WeaponBox_GetGem"]

    def sleep(self):
        """A night away: the return popup pays the offline gold of the stage."""
        c = b.constants()
        minutes = min(CASUAL_NIGHT_SECONDS / 60, c["OfflineGoldGetMaxTime"])
        self.gold += int(minutes * (c["OfflineGoldStandardValue"] + c["OfflineGoldAddKeyValue"] * self.stage))
        self.time += CASUAL_NIGHT_SECONDS
        self.charges = CHARGE_CAP
        self.awake = 0.0

    def fight_one(self):
        stage = self.stage
        for tier, (_, _, able, _) in enumerate(b.MERCENARIES):
            if self.mercenary[tier] == 0 and able <= stage - 1:
                self.mercenary[tier] = 1
                self.hired_at[tier] = self.time
        seconds = self.kill_seconds(stage)
        if stage % 10 == 0 and seconds > BOSS_CLOCK:
            self.parked = True
        if self.parked:
            fought = stage - 1
            seconds = self.kill_seconds(fought)
            if self.acting() and self.kill_seconds(stage) <= BOSS_CLOCK - 10:
                self.parked = False
        else:
            fought = stage
            self.stage += 1
        self.gold += b.kill_gold(fought)
        elapsed = seconds + DEATH_SECONDS
        self.time += elapsed
        self.awake += elapsed
        self.gems += GEMS_PER_SECOND * elapsed * (1 if self.policy == "active" else CASUAL_WITCH_SHARE)
        self.charges = min(CHARGE_CAP, self.charges + elapsed / CHARGE_SECONDS)
        self.box_clock += elapsed
        box_seconds = b.FREE_BOX_SECONDS / b.FREE_BOX_COUNT
        while self.box_clock >= box_seconds:
            self.box_clock -= box_seconds
            self.open_box()
        if self.acting():
            self.spend()
        if self.policy == "casual" and self.awake >= CASUAL_DAY_SECONDS:
            self.sleep()


MILESTONES = [1, 10, 50, 100, 200, 300, 400, 500, 700, 1000, 1500, 2000, 3000, 4000, 5000, 7500,
              10000, 12500, 15000, 17500, 20000, 22500, 25000, 27500, 30000, 32500, 35000]


def next_multiple(stage, step):
    return (stage // step + 1) * step


def content_done(player):
    """Weapon 65, every mercenary and every enchant row at its cap."""
    return (player.weapon >= b.WEAPON_LEVELS
            and all(lv >= cap for lv, (_, _, _, cap) in zip(player.mercenary, b.MERCENARIES))
            and all(player.enchant[k] >= ENCHANT[k][1] for k in ENCHANT))


def pacing(player, hours, wall_seconds=1800.0):
    """Plays up to `hours` and returns the report figures (seconds of game time, None when not reached)."""
    figures = {"first_boss_seconds": None, "first_mercenary_seconds": None, "stage_100_seconds": None,
               "stage_500_seconds": None, "weapon_65_seconds": None, "content_seconds": None}
    marks = {"first_boss_seconds": 10, "stage_100_seconds": 100, "stage_500_seconds": 500}
    walls = []
    stage, since = player.stage, player.time
    longest = 0.0
    while player.time < hours * 3600:
        player.fight_one()
        if player.stage != stage:
            waited = player.time - since
            longest = max(longest, waited)
            if waited > wall_seconds and player.policy == "active":
                walls.append(player.stage)
            stage, since = player.stage, player.time
        for name, at in marks.items():
            if figures[name] is None and player.stage >= at:
                figures[name] = player.time
        if figures["first_mercenary_seconds"] is None and any(player.mercenary):
            figures["first_mercenary_seconds"] = player.time
        if figures["weapon_65_seconds"] is None and player.weapon >= b.WEAPON_LEVELS:
            figures["weapon_65_seconds"] = player.time
        if content_done(player):
            figures["content_seconds"] = player.time
            break
    news = sorted(list(player.weapon_at.values()) + [t for t in player.hired_at if t is not None])
    gaps = [later - earlier for earlier, later in zip(news, news[1:])]
    figures["longest_wait_at_one_stage_seconds"] = max(longest, player.time - since)
    figures["longest_days_without_news"] = (max(gaps) if gaps else player.time) / 86400
    figures["walls"] = walls
    return figures


def main():
    import argparse
    parser = argparse.ArgumentParser(description="Plays the balance model and prints kill times and pacing.")
    parser.add_argument("hours", nargs="?", type=float, default=200, help="game hours to play")
    parser.add_argument("--policy", choices=("active", "casual"), default="active")
    parser.add_argument("--pacing", action="store_true", help="print only the pacing figures")
    args = parser.parse_args()
    if args.pacing:
        player = Player(args.policy)
        figures = pacing(player, args.hours)
        for name, value in figures.items():
            if name == "walls":
                print("walls %d %s" % (len(value), " ".join(map(str, value[:20]))))
            elif value is None:
                print("%s -" % name)
            elif name.endswith("_days_without_news"):
                print("%s %.2f" % (name, value))
            else:
                print("%s %d" % (name, value))
        print("stage %d weapon %d mercenaries %s" % (player.stage, player.weapon, ",".join(map(str, player.mercenary))))
        print("enchants " + ", ".join("%s %d" % kv for kv in player.enchant.items() if kv[1]))
        return
    hours = args.hours
    player = Player(args.policy)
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
