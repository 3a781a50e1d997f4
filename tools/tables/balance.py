"""Balance curves of the shipped data tables.

One place for every number that the table generator writes and the balance
simulator plays against.  Change a curve here, run generate.py, then
simulate.py to see how the kill counts move.
"""

WEAPON_LEVELS = 65
WEAPON_FIRST_AVERAGE = 10.0   # average hit of weapon level 1
WEAPON_GROWTH = 1.25          # average damage factor from one level to the next
DAMAGE_SPREAD = 0.2           # min and max lie this far below and above the average

# The late curve: the monster curve expects the next weapon level every this many stages (the
# band's weapon average is the hit points' reference), and from the third band a monster takes
# one more such hit per band. The weapon table reaches stage 65 x this; beyond it only the hit
# count grows. At 500 the per-stage term alone carried the curve to about stage 20,000 while
# weapons grew x1.25 a level: late weapons outgrew the monsters and 100 stages passed in 3-5
# minutes past stage 4000. Smaller values catch the weapons earlier; stages below twice this
# value (the opening) keep one hit of weapon 1 or 2 plus the per-stage term.
MONSTER_STAGES_PER_WEAPON_LEVEL = 200

# The monster curve of the battle reads these.
CONSTANTS_MONSTER = {
    "WeaponDmgApplyStageDistance": MONSTER_STAGES_PER_WEAPON_LEVEL,
    "MonsterHpAttackCountStandardValue": 1,
    "MonsterHpAttackCountApplyDistance": MONSTER_STAGES_PER_WEAPON_LEVEL,
    "MonsterHpControlKeyValue": 70,
    "BossHpKeyValue": 2.25,
    "LastBossHpKeyValue": 1.75,
}

GOLD_STANDARD = 100
GOLD_PER_STAGE = 2
BOSS_GOLD_FACTOR = 5

# Offline gold per minute = standard + per stage x stage (the return popup pays it): about a
# third of an active player's kill gold at stage 100, a sixth at stage 1000.
OFFLINE_GOLD_STANDARD = 80
OFFLINE_GOLD_PER_STAGE = 5

HERO_START_GOLD = 10000   # new-player values of the save, used by the simulator
HERO_START_GEMS = 900


def significant(value, digits=3):
    """Rounds to a few significant digits so the tables read like hand-made ones."""
    if value == 0:
        return 0
    from math import floor, log10
    places = digits - 1 - floor(log10(abs(value)))
    rounded = round(value, places)
    return int(rounded) if places <= 0 else rounded


def weapon_average(level):
    return WEAPON_FIRST_AVERAGE * WEAPON_GROWTH ** (level - 1)


def weapon_min_damage(level):
    return significant(weapon_average(level) * (1 - DAMAGE_SPREAD))


def weapon_max_damage(level):
    return significant(weapon_average(level) * (1 + DAMAGE_SPREAD))


def weapon_table_average(level):
    """The average that the monster curve computes from the shipped row."""
    return (weapon_min_damage(level) + weapon_max_damage(level)) * 0.5


def weapon_casting_wait(level):
    """Seconds the hero idles between two attacks; higher levels wait less."""
    return round(0.5 - 0.2 * (level - 1) / (WEAPON_LEVELS - 1), 3)


def weapon_critical_chance(level):
    return round(5 + 20 * (level - 1) / (WEAPON_LEVELS - 1), 1)


def weapon_critical_add(level):
    return round(0.5 + 1.5 * (level - 1) / (WEAPON_LEVELS - 1), 2)


# Price of a bought weapon: first + linear n + square n^2 with n = level - 1.  The board sells
# level 1 until the best weapon is 10, then best - 8; price(2) must stay within twice price(1)
# (two level-1 weapons make a level 2), or the step from best 10 to 11 becomes a hidden wall.
WEAPON_PRICE_FIRST = 100
WEAPON_PRICE_LINEAR = 0
WEAPON_PRICE_SQUARE = 100
WEAPON_PRICE_CUBE = 0
# Past this bought level every price grows by this factor a level more: the polynomial alone
# made each late level cheaper per damage (x1.25 damage a level), so the board outran the curve.
WEAPON_PRICE_LATE_FROM = 11
WEAPON_PRICE_LATE_GROWTH = 1.15


def weapon_price(level):
    n = level - 1
    price = WEAPON_PRICE_FIRST + WEAPON_PRICE_LINEAR * n + WEAPON_PRICE_SQUARE * n * n + WEAPON_PRICE_CUBE * n ** 3
    late = max(0, level - WEAPON_PRICE_LATE_FROM)
    return int(significant(price * WEAPON_PRICE_LATE_GROWTH ** late)) if late else price


# Mercenaries in eMercenary order: (member, class, AbleStage, MaxLevel).
MERCENARIES = [
    ("Gladiator01", "Gladiator", 13, 40),
    ("Assassin01", "Assassin", 55, 40),
    ("Archer01", "Archer", 95, 40),
    ("Wizard02", "Wizard", 145, 40),
    ("Gladiator02", "Gladiator", 195, 50),
    ("Assassin02", "Assassin", 245, 50),
    ("Archer02", "Archer", 295, 50),
    ("Wizard03", "Wizard", 355, 50),
    ("Gladiator03", "Gladiator", 415, 60),
    ("Assassin03", "Assassin", 475, 60),
    ("Archer03", "Archer", 535, 60),
    ("Wizard01", "Wizard", 595, 60),
]

# Seconds between attacks per class; the damage is scaled by the class so
# that every class of a tier deals about the same damage per second.
MERCENARY_ATTACK_DELAY = {"Gladiator": 1.5, "Assassin": 1.2, "Archer": 2.0, "Wizard": 2.5}
MERCENARY_ANIMATION_SECONDS = 0.8   # the attack animation that runs before the wait
MERCENARY_FIRST_AVERAGE = 24.0
MERCENARY_TIER_GROWTH = 1.25        # each later mercenary hits this much harder
MERCENARY_LEVEL_GROWTH = 1.1
MERCENARY_FIRST_PRICE = 400
MERCENARY_TIER_PRICE_GROWTH = 1.5
MERCENARY_LEVEL_PRICE_GROWTH = 1.13
MERCENARY_GEM_LEVEL_EVERY = 10      # every tenth level is paid in gems


def mercenary_average(tier, klass, level):
    delay = MERCENARY_ATTACK_DELAY[klass]
    class_factor = (delay + MERCENARY_ANIMATION_SECONDS) / (
        MERCENARY_ATTACK_DELAY["Gladiator"] + MERCENARY_ANIMATION_SECONDS)
    return (MERCENARY_FIRST_AVERAGE * MERCENARY_TIER_GROWTH ** tier * class_factor
            * MERCENARY_LEVEL_GROWTH ** (level - 1))


def mercenary_min_damage(tier, klass, level):
    return significant(mercenary_average(tier, klass, level) * 0.85)


def mercenary_max_damage(tier, klass, level):
    return significant(mercenary_average(tier, klass, level) * 1.15)


def mercenary_critical_chance(level):
    return round(5 + 0.2 * level, 1)


def mercenary_critical_factor(level):
    return round(1.5 + 0.02 * level, 2)


def mercenary_price(tier, level, max_level):
    """(BuyCostType, BuyCost) of going from level to level + 1."""
    if level >= max_level:
        return 0, 0
    if (level + 1) % MERCENARY_GEM_LEVEL_EVERY == 0:
        return 1, 20 * ((level + 1) // MERCENARY_GEM_LEVEL_EVERY) + 10 * tier
    gold = (MERCENARY_FIRST_PRICE * MERCENARY_TIER_PRICE_GROWTH ** tier
            * MERCENARY_LEVEL_PRICE_GROWTH ** (level - 1))
    return 0, int(significant(gold))


# Enchant rows shown on the four pages. A casual player owns every row within about two weeks:
# the Special rows cost 27,450 gems in all (they cost 67,250, more than the gems of the weeks
# before the boss fights pay well), the Random and Mercenary rows a quarter and half of the gold
# a level they did, so they end with the last weapon levels instead of days after them.
# id -> (CaculateType, EnchantValue, MaxLevel, CurrencyType, start price,
#        price per level, UseChanceType, ChanceStartValue, ChanceDropValue)
ENCHANTS = {
    "NormalAttack": (0, 2, 300, 0, 200, 200, 0, 100, 0),
    "NormalCriAttack": (0, 10, 200, 0, 600, 400, 0, 100, 0),
    "NormalCriChance": (1, 0.1, 150, 0, 1000, 1000, 0, 100, 0),
    "SpecialAttack": (1, 2, 100, 1, 10, 2, 0, 100, 0),
    "SpecialCriAttack": (1, 3, 100, 1, 10, 2, 0, 100, 0),
    "SpecialCriChance": (1, 0.2, 50, 1, 15, 4, 0, 100, 0),
    "RandomAttack": (1, 1, 500, 0, 2000, 1000, 1, 100, 0.18),
    "RandomCriAttack": (1, 1, 500, 0, 2000, 1000, 1, 100, 0.18),
    "RandomCriChance": (1, 0.05, 300, 0, 4000, 1500, 1, 100, 0.3),
    "MercenaryAttack": (1, 1, 500, 0, 1000, 800, 0, 100, 0),
    "MercenaryCriAttack": (1, 1, 300, 0, 1000, 800, 0, 100, 0),
    "MercenaryCriChance": (1, 0.1, 200, 0, 1600, 800, 0, 100, 0),
}

# eEnchantLevelData in value order; the Temp kinds have no page and no effect.
ENCHANT_KINDS = [
    "NormalAttack", "NormalCriAttack", "NormalCriChance", "NormalTemp1", "NormalTemp2", "NormalTemp3",
    "SpecialAttack", "SpecialCriAttack", "SpecialCriChance", "SpecialTemp1", "SpecialTemp2", "SpecialTemp3",
    "RandomAttack", "RandomCriAttack", "RandomCriChance", "RandomTemp1", "RandomTemp2", "RandomTemp3",
    "MercenaryAttack", "MercenaryCriAttack", "MercenaryCriChance", "MercenaryTemp1", "MercenaryTemp2",
    "MercenaryTemp3",
]

WEAPON_BOX_ODDS = [30, 100, 220, 300, 300]   # per thousand: 1 .. 5 levels below the best weapon
# The free box reward; boxes give weapons just below the best, so their rate sets the pace of
# the late weapon levels more than the weapon price does (one every two hours brought a casual
# player's weapon 65 within seven days).
FREE_BOX_SECONDS = 28800
FREE_BOX_COUNT = 1


def constants():
    """Every constant key the program reads, in the order of the table."""
    values = {
        "GoldBuffUsingTime": 900,
        "ExpBuffUsingTime": 900,
        "CastingSpeedBuffUsingTime": 600,
        "BuffIncreaseValue": 2,
        "GoldStandardValue": GOLD_STANDARD,
        "GoldAddKeyValue": GOLD_PER_STAGE,
        "BossGoldGetAddKeyValue": BOSS_GOLD_FACTOR,
        "GemGetChance": 300,
        "GemStandardValue": 20,
        "WeaponDmgApplyStageDistance": CONSTANTS_MONSTER["WeaponDmgApplyStageDistance"],
        "WeaponDmgExcessApplyValue": weapon_table_average(WEAPON_LEVELS),
        "MonsterHpAttackCountStandardValue": CONSTANTS_MONSTER["MonsterHpAttackCountStandardValue"],
        "MonsterHpAttackCountApplyDistance": CONSTANTS_MONSTER["MonsterHpAttackCountApplyDistance"],
        "MonsterHpControlKeyValue": CONSTANTS_MONSTER["MonsterHpControlKeyValue"],
        "BossHpKeyValue": CONSTANTS_MONSTER["BossHpKeyValue"],
        "LastBossHpKeyValue": CONSTANTS_MONSTER["LastBossHpKeyValue"],
        "Boss_GoldEnterPrice": 5000,
        "Boss_AddGoldEnterPrice": 2000,
        "Boss_Reward": 30,
        "Boss_AddReward": 1,
    }
    for n, odds in enumerate(WEAPON_BOX_ODDS):
        values["WeaponBox_GetChance_%02d" % n] = odds
    values.update({
        "WeaponBox_GetChance_05": 1000 - sum(WEAPON_BOX_ODDS),
        "WeaponBox_GetGem": 10,
        "GameSpeedValue": 2,
        "GameSpeedx3Value": 3,
        "OfflineGoldGetMaxTime": 720,
        "OfflineGoldStandardValue": OFFLINE_GOLD_STANDARD,
        "OfflineGoldAddKeyValue": OFFLINE_GOLD_PER_STAGE,
        "DailyQuestPlayTime": 24,
        "GoldBuffCoolTime": 900,
        "ExpBuffCoolTime": 900,
        "MaterialBoosterBuffCoolTime": 600,
        "FreePetBoxGetCoolTime": FREE_BOX_SECONDS,
        "FreePetBoxGetCount": FREE_BOX_COUNT,
        "BingoReward_GaugeCountResetValue": 5,
    })
    return values


def kill_gold(stage):
    gold = GOLD_STANDARD + stage * GOLD_PER_STAGE
    return gold * BOSS_GOLD_FACTOR if stage % 10 == 0 else gold


def monster_hp(stage):
    """The hit points the battle gives the monster of a stage."""
    c = constants()
    if stage % 100 == 0:
        kind = c["LastBossHpKeyValue"]
    elif stage % 10 == 0:
        kind = c["BossHpKeyValue"]
    else:
        kind = 1
    distance = c["WeaponDmgApplyStageDistance"]
    band = int(stage / distance)
    count = c["MonsterHpAttackCountStandardValue"]
    if band >= 2:
        count *= int(stage / c["MonsterHpAttackCountApplyDistance"])
    if distance * WEAPON_LEVELS < stage + 1 or band >= WEAPON_LEVELS:
        reference = c["WeaponDmgExcessApplyValue"]
    else:
        reference = weapon_table_average(band + 1)
    return kind * (count * reference + c["MonsterHpControlKeyValue"] * stage)
