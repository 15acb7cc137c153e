"""The enemy: its own units, what its commander may buy, and how fast its men improve.

Enemy levels stop rising at mission 78, at the third: from there on the player's upgrades must outgrow them, and the
elite units and the garrisons carry the difficulty.
"""

from ids import *
from model import Unit, Weapon, courage, traits
from tables.troops import DRAWS_FIRE, SPECIALISTS, TROOPS

# Missions won in the first location from which enemy units have level 1, 2, ...
LEVEL_WINS = [36, 54, 78]

_TROOP = {unit.id: unit for unit in TROOPS}

ELITES = [
    # Sentries are priced low because the commander sends a trench over the top once its men are worth 45 courage.
    _TROOP[RIFLEMAN].variant(SENTRY, "Sentry", role="sentry", price=courage(5), cap=None),
    _TROOP[RIFLEMAN].variant(VETERAN_SENTRY, "Veteran Sentry", 1.6, role="sentry", price=courage(8), cap=None),
    _TROOP[RIFLEMAN].variant(VETERAN, "Veteran", 1.3, prepare=5, cap=8),
    _TROOP[STORMTROOPER].variant(SHOCK_TROOPER, "Shock Trooper", 1.3, price=courage(20), prepare=10),
    _TROOP[COMMANDO].variant(IRON_GUARD, "Iron Guard", 1.1, price=courage(35), prepare=18),
    # Dearer than his purse can ever hold, so the commander never buys one: they are what floods the field when the
    # time is up, and they roll over trenches, so that a battle that has stood still ends.
    _TROOP[LIGHT_TANK].variant(LANDSHIP, "Landship", 1.2, price=courage(200), cap=None),
]

# A mission places its defences by itself, 2 behind a trench, so each must reach well over 2 to matter.
DEFENCES = [
    Unit(BUNKER, "Bunker", "bunker", price=courage(20), health=100, traits=traits("armoured machine building"),
         weapon=Weapon(8, 3.0, 0.2, "shot_machine_gun", "MuzzleFlashRapid", prefers=DRAWS_FIRE, burst=2, rest=1.6)),
    Unit(GUN_TOWER, "Gun Tower", "gun_tower", price=courage(25), health=480, traits=traits("machine building"),
         weapon=Weapon(10, 3.4, 0.2, "shot_machine_gun", "MuzzleFlashRapid", prefers=DRAWS_FIRE, burst=2.4, rest=1.4)),
    Unit(SNIPER_TOWER, "Sniper Tower", "sniper_tower", price=courage(25), health=360, traits=traits("machine building"),
         weapon=Weapon(85, 4.6, 3.2, "shot_sniper", "MuzzleFlashRifle", prefers=SPECIALISTS)),
    Unit(FIELD_GUN, "Field Gun", "field_gun", price=courage(30), health=420, traits=traits("machine building"),
         weapon=Weapon(40, 4.8, 5.0, "explosion_large", "ExplosionMedium", splash=0.8, projectile=SHELL_SHOT)),
    # The man behind a bunker's gun: he cannot be hit, and falls with the bunker.
    Unit(GUN_CREW, "Gun Crew", "gun_crew", price=courage(0)),
]

# The player's rank from which each defence appears.
DEFENCE_RANKS = {BUNKER: 4, GUN_TOWER: 10, SNIPER_TOWER: 16, FIELD_GUN: 22}

# What the commander may buy: (player's rank from which it may, share of the flood when time runs out). Only
# landships flood, as many as the flood brings, so that a battle past its time is lost: men would stop in his
# trenches, which then no charge can take, and the few tanks that he may field at once were driven off.
# He buys whatever gives most health for his purse, so cheap units with a short `prepare` make up most of his army.
ROSTER = {
    RIFLEMAN: (1, 0),
    OFFICER: (3, 0),
    MACHINE_GUNNER: (5, 0),
    FLAMETHROWER: (6, 0),
    SNIPER: (8, 0),
    GRENADIER: (9, 0),
    STORMTROOPER: (12, 0),
    ROCKETEER: (15, 0),
    PILLBOX: (17, 0),
    LIGHT_TANK: (18, 0),
    MORTARMAN: (20, 0),
    VETERAN: (21, 0),
    HEAVY_TANK: (24, 0),
    TWIN_FLAMER: (26, 0),
    SHOCK_TROOPER: (28, 0),
    TWIN_RIFLE: (31, 0),
    IRON_GUARD: (35, 0),
    GRENADE: (5, 0),
    GAS: (10, 0),
    BARRAGE: (14, 0),
    PARATROOPER: (20, 0),
    FIGHTER: (27, 0),
    LANDSHIP: (1, 1.0),
}
