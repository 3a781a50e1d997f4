#!/usr/bin/env python3
"""Writes the shipped data tables (every table but the String table).

    python3 tools/tables/generate.py [assets/DataTable]

Each table is a text asset: line 1 the row count, then one comma-separated
row per line, no header.  The curves come from balance.py; the hand-made
rows (costumes, shop, quests, ...) are listed below.  The script also
rewrites the String-key list between the key markers of the folder's
README.md, so the list always matches the tables.
"""

import os
import sys

import balance as b

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(HERE, "..", "..", "assets", "DataTable")

# Costume rows after the default row 0 (owned by every new player):
# (gold price, gem price, attack, critical damage, critical chance,
#  mercenary attack, mercenary critical damage, mercenary critical chance).
# A price of -1 means the costume is not sold for that currency.
HAIR = [
    (20000, -1, 3, 0, 0, 0, 0, 0),
    (-1, 300, 0, 5, 1, 0, 0, 0),
    (200000, -1, 0, 0, 0, 5, 0, 0),
    (-1, 500, 5, 0, 0, 0, 0, 1),
    (1000000, -1, 4, 4, 0, 0, 0, 0),
    (-1, 800, 0, 0, 0, 5, 5, 0),
    (5000000, 300, 6, 0, 1, 0, 0, 0),
    (-1, 1200, 0, 10, 0, 0, 0, 2),
    (20000000, -1, 0, 0, 0, 8, 0, 0),
    (-1, 1500, 8, 0, 0, 0, 5, 0),
    (60000000, -1, 0, 8, 2, 0, 0, 0),
    (-1, 2000, 0, 0, 0, 10, 0, 2),
    (150000000, 1000, 10, 5, 0, 0, 0, 0),
    (-1, 3000, 0, 0, 2, 0, 10, 0),
    (400000000, -1, 12, 0, 0, 12, 0, 0),
]

CLOTH = [
    (30000, -1, 2.5, 0, 0, 0, 0, 0),
    (-1, 400, 0, 4, 0.5, 0, 0, 0),
    (300000, -1, 0, 0, 0, 4.5, 0, 0),
    (-1, 600, 4, 0, 0, 0, 0, 1),
    (1500000, -1, 3.5, 3.5, 0, 0, 0, 0),
    (-1, 900, 0, 0, 0, 5, 4, 0),
    (7000000, 400, 5.5, 0, 1, 0, 0, 0),
    (-1, 1300, 0, 8, 0, 0, 0, 1.5),
    (25000000, -1, 0, 0, 0, 7.5, 0, 0),
    (-1, 1600, 7, 0, 0, 0, 4.5, 0),
    (80000000, -1, 0, 7.5, 1.5, 0, 0, 0),
    (-1, 2200, 0, 0, 0, 9, 0, 1.5),
    (200000000, 1200, 9, 4.5, 0, 0, 0, 0),
    (-1, 3300, 0, 0, 1.5, 0, 9, 0),
    (500000000, -1, 11, 0, 0, 11, 0, 0),
]

# Work-room materials: (work seconds, gold per touch, exp per touch).
MATERIALS = [(30, 10, 1), (60, 25, 2), (90, 45, 3), (120, 70, 4),
             (180, 100, 6), (240, 140, 8), (300, 190, 10), (420, 250, 13)]

# Pets: five per grade; grade g has the values of its tier.
PET_GRADES = {1: (5, 10, 16, 2, 5000), 2: (15, 30, 48, 2, 50000), 3: (40, 90, 144, 1, 500000)}
PETS_PER_GRADE = 5

# Shop rows: (ShopItemType, GetCount, ShopItemType2, GetCount2, Price in gems).
# Rows 0-3 weapon boxes, 4-7 gold, 8-11 box and gold packages, 12-15 large
# packages that also return gems.  Gold amounts stay below what the early game earns: the 900
# start gems buy about an hour's kill gold, not the first hundreds of stages.
SHOP = [
    ("WeaponBox", 1, "None", 0, 75),
    ("WeaponBox", 5, "None", 0, 340),
    ("WeaponBox", 10, "WeaponBox", 2, 675),
    ("WeaponBox", 30, "WeaponBox", 10, 1875),
    ("Gold", 3000, "None", 0, 50),
    ("Gold", 20000, "None", 0, 300),
    ("Gold", 120000, "None", 0, 1500),
    ("Gold", 600000, "None", 0, 6000),
    ("WeaponBox", 3, "Gold", 10000, 300),
    ("WeaponBox", 10, "Gold", 80000, 1000),
    ("WeaponBox", 20, "Gold", 300000, 2000),
    ("WeaponBox", 50, "Gold", 1000000, 4500),
    ("WeaponBox", 15, "Gem", 100, 1500),
    ("WeaponBox", 40, "Gem", 300, 3800),
    ("WeaponBox", 80, "Gem", 700, 7500),
    ("WeaponBox", 200, "Gem", 2000, 18000),
]

# Quests by quest number: (QuestType, CheckCount, RewardType, RewardCount).
# The event of type n raises quest n, so rows 6-9 never progress; they
# ship so that the table is whole (the popup lists rows 0-5).
QUESTS = [
    ("DailyQuestClear", 5, "Gem", 50),
    ("StageClearCount", 200, "WeaponBox", 2),
    ("WeaponMergeCount", 50, "WeaponBox", 2),
    ("NormalEnchantAttackCount", 10, "Gem", 30),
    ("UseDoubleGold", 3, "WeaponBox", 1),
    ("FlyWitchTouchCount", 3, "Gem", 30),
    ("StageClearCount", 1000, "WeaponBox", 5),
    ("WeaponMergeCount", 200, "WeaponBox", 5),
    ("NormalEnchantAttackCount", 50, "Gem", 100),
    ("FlyWitchTouchCount", 10, "Gem", 100),
]

# Bingo gauge by reset level 0 .. BingoReward_GaugeCountResetValue: (points, reward).
BINGO = [(10, 1), (15, 2), (20, 3), (25, 4), (30, 5), (30, 0)]

# Buff tables: (CoolTime, GetValue, NotUseAdBuffTime, UseAdBuffTime).
BUFFS = {
    "BuffExp": [(900, 2, 300, 900)],
    "BuffGold": [(900, 2, 300, 900)],
    "BuffMaterialBooster": [(600, 2, 200, 600)],
}

STAGE_ROWS = 2000
STAGE_BACKGROUNDS = 20   # five per monster band, one per block of ten stages
BACKGROUNDS_PER_BAND = 5
STAGES_PER_BACKGROUND = 10


def number(value):
    if isinstance(value, float):
        text = ("%.6f" % value).rstrip("0").rstrip(".")
        return text if text else "0"
    return str(value)


class Tables:
    def __init__(self):
        self.files = {}
        self.keys = []

    def key(self, text):
        if text not in self.keys:
            self.keys.append(text)
        return text

    def add(self, name, rows):
        for row in rows:
            for field in row:
                assert "," not in str(field) and "\n" not in str(field), (name, row)
        lines = [str(len(rows))] + [",".join(number(f) for f in row) for row in rows]
        self.files[name] = "\n".join(lines) + "\n"


def weapon_rows(t):
    rows = []
    for lv in range(1, b.WEAPON_LEVELS + 1):
        rows.append((lv, "Weapon_%d" % lv, "Weapon/Icon/Weapon_%d" % lv, t.key("Weapon_Name_%d" % lv),
                     "Weapon/Sprite/Weapon_%d" % lv, b.weapon_min_damage(lv), b.weapon_max_damage(lv),
                     b.weapon_casting_wait(lv), b.weapon_critical_chance(lv), b.weapon_critical_add(lv),
                     b.weapon_price(lv)))
    return rows


def costume_rows(t, kind, items):
    rows = []
    for n, item in enumerate([(-1, -1, 0, 0, 0, 0, 0, 0)] + items):
        gold, gem = item[0], item[1]
        bonuses = item[2:]
        icon = "Costume/%s/%s_%d" % (kind, kind, n)
        if kind == "Hair":
            art = ("Illust_Hair/hair%d_f" % n, "Illust_Hair/hair%d_b" % n)
        else:
            art = ("Illust_Body/body_%d" % n,)
        rows.append((n, 1, "%s_%d" % (kind, n), icon) + art
                    + (t.key("%s_Name_%d" % (kind, n)), t.key("%s_Desc_%d" % (kind, n)), gold, gem)
                    + tuple(bonuses))
    return rows


def material_rows(t):
    return [(n, "Material/Icon/Material_%d" % n, t.key("Material_Name_%d" % n), seconds, gold, exp)
            for n, (seconds, gold, exp) in enumerate(MATERIALS)]


def pet_rows(t):
    rows = []
    for grade in sorted(PET_GRADES):
        gem, low, high, speed, gold = PET_GRADES[grade]
        for k in range(PETS_PER_GRADE):
            idx = len(rows)
            rows.append((idx, "Pet/Prefab/Pet_%d" % idx, "Pet/Icon/Pet_%d" % idx, t.key("Pet_Name_%d" % idx),
                         grade, gem, low + 2 * k, high + 3 * k, speed, gold))
    return rows


def enchant_rows(t):
    rows = []
    for kind in b.ENCHANT_KINDS:
        if kind in b.ENCHANTS:
            shown, value, cap, currency, start, add, chance, chance_start, chance_drop = b.ENCHANTS[kind]
            rows.append((kind, t.key("Enchant_Name_%s" % kind), "Enchant/Icon/%s" % kind, shown, value, cap,
                         currency, start, add, chance, chance_start, chance_drop))
        else:
            rows.append((kind, t.key("Enchant_Name_Reserved"), "Enchant/Icon/Reserved", 0, 0, 0, 0, 0, 0, 0, 0, 0))
    return rows


def shop_rows(t):
    return [(n, t.key("Shop_Name_%d" % n), t.key("Shop_Desc_%d" % n), first, count, second, count2, "Gem", price)
            for n, (first, count, second, count2, price) in enumerate(SHOP)]


def quest_rows(t):
    return [(n, t.key("Quest_Name_%d" % n), t.key("Quest_Desc_%d" % n), kind, goal, reward, count)
            for n, (kind, goal, reward, count) in enumerate(QUESTS)]


def stage_background(stage):
    """Each block of ten stages has its own battlefield among the five of its monster band
    (the battle's bands: below 500, 500-999, 1000-1499, 1500-2000), in turn."""
    band = 0 if stage < 500 else 1 if stage < 1000 else 2 if stage < 1500 else 3
    block = (stage - 1) // STAGES_PER_BACKGROUND
    return band * BACKGROUNDS_PER_BAND + block % BACKGROUNDS_PER_BAND + 1


def stage_rows():
    c = b.constants()
    rows = []
    for r in range(STAGE_ROWS):
        stage = r + 1
        last_boss = stage % 100 == 0
        rows.append((r, "Background/Stage_%d" % stage_background(stage),
                     int(b.monster_hp(stage)), b.kill_gold(stage), 100,
                     c["GemStandardValue"] if last_boss else 0,
                     int(c["GemGetChance"] / 10) if last_boss else 0))
    return rows


def mercenary_rows(t):
    rows = []
    for tier, (member, klass, able, cap) in enumerate(b.MERCENARIES):
        rows.append((member, "Mercenary/Icon/%s" % member, "Mercenary/UiCharacter/%s" % member, tier,
                     t.key("Mercenary_Name_%s" % member), able, cap, t.key("Mercenary_AbleText_%s" % member),
                     b.MERCENARY_ATTACK_DELAY[klass]))
    return rows


def mercenary_level_rows(tier, klass, cap):
    rows = []
    for lv in range(1, cap + 1):
        cost_type, cost = b.mercenary_price(tier, lv, cap)
        rows.append((lv, b.mercenary_min_damage(tier, klass, lv), b.mercenary_max_damage(tier, klass, lv),
                     b.mercenary_critical_chance(lv), b.mercenary_critical_factor(lv), cost_type, cost))
    return rows


def level_asset_name(member):
    # The gladiator assets carry the original "Gradiator" spelling.
    return member.replace("Gladiator", "Gradiator")


def build():
    t = Tables()
    t.add("Weapon", weapon_rows(t))
    t.add("Hair", costume_rows(t, "Hair", HAIR))
    t.add("Cloth", costume_rows(t, "Cloth", CLOTH))
    t.add("Material", material_rows(t))
    t.add("Constants", [(k, v) for k, v in b.constants().items()])
    t.add("BingoReward", [(n, need, count) for n, (need, count) in enumerate(BINGO)])
    for name, rows in BUFFS.items():
        t.add(name, [(n,) + row for n, row in enumerate(rows)])
    t.add("Pet", pet_rows(t))
    t.add("Shop", shop_rows(t))
    t.add("Stage", stage_rows())
    t.add("Enchant", enchant_rows(t))
    t.add("Mercenary", mercenary_rows(t))
    for tier, (member, klass, _, cap) in enumerate(b.MERCENARIES):
        t.add(level_asset_name(member), mercenary_level_rows(tier, klass, cap))
    t.add("Quest", quest_rows(t))
    return t


KEYS_BEGIN = "<!-- string-keys:begin -->"
KEYS_END = "<!-- string-keys:end -->"


def write_key_list(readme, keys):
    if not os.path.exists(readme):
        return
    text = open(readme, encoding="utf-8").read()
    if KEYS_BEGIN not in text or KEYS_END not in text:
        return
    head, rest = text.split(KEYS_BEGIN, 1)
    _, tail = rest.split(KEYS_END, 1)
    body = "\n```\n" + "\n".join(keys) + "\n```\n"
    with open(readme, "w", encoding="utf-8") as f:
        f.write(head + KEYS_BEGIN + body + KEYS_END + tail)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT
    tables = build()
    for name, text in tables.files.items():
        with open(os.path.join(out, "%s_Data_Tbl.txt" % name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    write_key_list(os.path.join(out, "README.md"), tables.keys)
    print("wrote %d tables, %d String keys" % (len(tables.files), len(tables.keys)))


if __name__ == "__main__":
    main()
