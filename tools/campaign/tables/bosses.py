"""The six bosses. Each marches on the player's end of the field, so its speed is the fight's clock."""

from ids import *
from model import Boss, Unit, Weapon, courage, traits

LEVELS = 5
RANKS_PER_LEVEL = 4
GROWTH = 1.9
TIME_LIMIT = 600


def _giant(unit_id, name, figure, health, speed, weapon, extra="", walk_sound="steps_heavy"):
    return Unit(unit_id, name, figure, role="armour", price=courage(100), health=health, speed=speed, weapon=weapon,
                growth=GROWTH, walk_sound=walk_sound, traits=traits(extra))


BOSSES = [
    Boss(554, _giant(226, "Sergeant Grimm", "boss_sergeant", 1500, 0.25,
                     Weapon(90, 2.6, 1.8, "shot_cannon", "MuzzleFlashCannon")),
         rank=6, stage="BossYard", background="BG_1", escort={SENTRY: 2},
         rewards={COINS: 300, XP: 30, CASH: 8}),
    Boss(555, _giant(248, "Fuse the Sapper", "boss_sapper", 2400, 0.25,
                     Weapon(36, 3.0, 3.2, "explosion_large", "ExplosionLarge", splash=1.0, projectile=DYNAMITE_SHOT)),
         rank=11, stage="BossYard", background="BG_2", escort={SENTRY: 3},
         rewards={COINS: 500, XP: 40, CASH: 10}),
    Boss(556, _giant(553, "The Ironclad", "boss_ironclad", 950, 0.25,
                     Weapon(18, 2.6, 0.2, "shot_machine_gun", "MuzzleFlashRapid"), "armoured machine"),
         rank=19, stage="BossFortress", background="BG_3", escort={SENTRY: 3, MACHINE_GUNNER: 1},
         rewards={COINS: 800, XP: 50, CASH: 12}),
    Boss(557, _giant(552, "The Pipe Organ", "boss_rocket_wagon", 5200, 0.25,
                     Weapon(24, 4.2, 1.4, "explosion_small", "ExplosionMedium", splash=0.8, projectile=ROCKET_SHOT),
                     "machine", "engine_truck"),
         rank=22, stage="BossFortress", background="BG_4", escort={VETERAN_SENTRY: 3},
         rewards={COINS: 1100, XP: 60, CASH: 14}),
    Boss(558, _giant(551, "Old Cinders", "boss_flame_walker", 8500, 0.25,
                     Weapon(20, 2.2, 0.3, "flame", "FlameJet", splash=4.4), "machine"),
         rank=25, stage="BossFortress", background="BG_5", escort={VETERAN_SENTRY: 3, SNIPER: 1},
         rewards={COINS: 1400, XP: 70, CASH: 16}),
    Boss(559, _giant(628, "The Iron Duchess", "boss_landship", 2400, 0.22,
                     Weapon(60, 3.4, 3.4, "explosion_large", "ExplosionLarge", splash=1.0, projectile=SHELL_SHOT),
                     "armoured machine", "engine_tank"),
         rank=29, stage="BossFortress", background="BG_6", escort={VETERAN_SENTRY: 4, MACHINE_GUNNER: 1},
         rewards={COINS: 1800, XP: 80, CASH: 20}),
]
