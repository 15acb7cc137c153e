"""The troops that march from the end of the field, in menu order. The enemy fields the same ones.

A rifleman is the yardstick: 10 courage buys 100 health and about 15 damage a second. Men in a trench stand on one
spot, so a splash hits them all; that is why splash weapons look weak here.
"""

from ids import *
from model import Unit, Weapon, cash, coins, courage, traits

DRAWS_FIRE = (HEDGEHOG, PILLBOX)
SPECIALISTS = (SNIPER, MORTARMAN, MACHINE_GUNNER, TWIN_FLAMER, FLAMETHROWER, ROCKETEER, GRENADIER, OFFICER)
ARMOUR = (HEAVY_TANK, LIGHT_TANK, PILLBOX, BUNKER, GUN_TOWER)

TROOPS = [
    Unit(RIFLEMAN, "Rifleman", "rifleman",
         "Cheap, steady and never far from a kettle. Wins by numbers, so keep him clear of flames and grenades.",
         role="assault", price=courage(10), prepare=2.5, cap=12, health=100, speed=0.8,
         weapon=Weapon(20, 2.4, 1.3, "shot_rifle", "MuzzleFlashRifle", prefers=DRAWS_FIRE)),
    Unit(OFFICER, "Officer", "officer",
         "Leads from the front and soaks up bullets on principle. Snipers can spot that moustache a mile off.",
         role="assault", price=courage(20), prepare=7, cap=4, health=230, speed=0.85, unlock=2,
         weapon=Weapon(19, 2.0, 0.7, "shot_pistol", "MuzzleFlashSmall")),
    Unit(MACHINE_GUNNER, "Machine Gunner", "machine_gunner",
         "Sets up in your front trench and declines all visitors. Helpless on the march, and armour just rattles.",
         role="support", price=courage(30), prepare=12, cap=3, health=150, speed=0.75, behind=0.1,
         unlock=3, hire=coins(120),
         weapon=Weapon(10, 3.0, 0.2, "shot_machine_gun", "MuzzleFlashRapid", prefers=DRAWS_FIRE)),
    Unit(FLAMETHROWER, "Flamethrower", "flamethrower",
         "Warms a whole trench at once, armour included. Must get close first, which machine guns discourage.",
         role="assault", price=courage(30), prepare=11, cap=3, health=220, speed=0.9, unlock=4, hire=coins(220),
         weapon=Weapon(14, 1.4, 0.3, "flame", "FlameJet", splash=2.8)),
    Unit(SNIPER, "Sniper", "sniper",
         "Picks off gunners and officers from well behind the trench. One shot at a time, so a crowd will rush him.",
         role="support", price=courage(30), prepare=14, cap=2, health=80, speed=0.8, behind=0.35,
         unlock=5, hire=coins(320),
         weapon=Weapon(110, 4.6, 3.2, "shot_sniper", "MuzzleFlashRifle", prefers=SPECIALISTS)),
    Unit(GRENADIER, "Grenadier", "grenadier",
         "The village's best bowler. Scatters packed trenches, but a quick runner is gone before the bang.",
         role="assault", price=courage(25), prepare=10, cap=3, health=110, speed=0.8, unlock=7, hire=coins(450),
         weapon=Weapon(32, 2.6, 2.8, "explosion_small", "ExplosionSmall", splash=0.7, projectile=GRENADE_SHOT)),
    Unit(STORMTROOPER, "Stormtrooper", "stormtrooper",
         "Sprints across no man's land and empties a magazine on arrival. Bad for snipers, wasted on armour.",
         role="assault", price=courage(25), prepare=8, cap=4, health=190, speed=1.1, unlock=12, hire=coins(900),
         weapon=Weapon(11, 2.1, 0.25, "shot_smg", "MuzzleFlashRapid")),
    Unit(ROCKETEER, "Rocketeer", "rocketeer",
         "Opens bunkers and towers like tins of beef. Refuses to aim at anything with an engine, so mind the tanks.",
         role="assault", price=courage(40), prepare=14, cap=2, health=130, speed=0.75, unlock=13, hire=coins(1200),
         weapon=Weapon(75, 3.4, 4.0, "explosion_small", "ExplosionMedium", splash=0.5, projectile=ROCKET_SHOT)),
    Unit(MORTARMAN, "Mortarman", "mortarman",
         "Posts parcels to the next trench without leaving his own. Cannot hit a runner, and dreads snipers.",
         role="support", price=courage(45), prepare=18, cap=2, health=100, speed=0.7, behind=0.5, hire=coins(2500),
         weapon=Weapon(42, 5.5, 5.0, "explosion_small", "ExplosionMedium", splash=0.9, projectile=MORTAR_SHOT)),
    Unit(COMMANDO, "Commando", "commando",
         "Does the work of a platoon and mentions it often. Still only one man when the snipers and shells find him.",
         role="assault", price=courage(50), prepare=18, cap=2, health=460, speed=0.95, hire=cash(120),
         weapon=Weapon(17, 2.6, 0.22, "shot_smg", "MuzzleFlashRapid")),
    Unit(TWIN_FLAMER, "Twin Flamer", "twin_flamer",
         "Two nozzles, no eyebrows. Melts crowds and tanks alike, unless something shoots him on the long walk in.",
         role="assault", price=courage(55), prepare=18, cap=2, health=420, speed=0.8, unlock=24, hire=coins(3500),
         weapon=Weapon(22, 1.7, 0.3, "flame", "FlameJetTwin", splash=3.4)),
    Unit(TWIN_RIFLE, "Twin Rifle", "twin_rifle",
         "Brought his elephant gun, and finds tanks an acceptable substitute. Too slow to reload against a swarm.",
         role="assault", price=courage(40), prepare=12, cap=3, health=240, speed=0.8, unlock=28, hire=coins(5000),
         weapon=Weapon(130, 3.0, 1.8, "shot_twin", "MuzzleFlashRifle", prefers=ARMOUR)),
    Unit(PILLBOX, "Pillbox", "pillbox",
         "A bathtub on wheels that no rifleman can resist shooting at. Bullets bounce off; fire and shells do not.",
         role="assault", price=courage(40), prepare=18, cap=2, health=170, speed=0.7, hire=coins(1500),
         weapon=Weapon(8, 2.2, 0.4, "shot_machine_gun", "MuzzleFlashRapid"),
         traits=traits("armoured machine")),
    Unit(LIGHT_TANK, "Light Tank", "light_tank",
         "Rolls over trenches without waiting for orders and shrugs off bullets. Mines and flames end the outing.",
         role="armour", price=courage(70), prepare=28, cap=2, health=300, speed=0.6, unlock=44, hire=coins(1500),
         weapon=Weapon(75, 2.8, 1.6, "shot_cannon", "MuzzleFlashCannon", prefers=ARMOUR),
         walk_sound="engine_tank", traits=traits("armoured machine vehicle")),
    Unit(HEAVY_TANK, "Heavy Tank", "heavy_tank",
         "Thirty tons of bad news at walking pace. Shells whole trenches, but needs an escort against flamers.",
         role="armour", price=courage(110), prepare=40, cap=1, health=560, speed=0.5, unlock=68, hire=coins(2800),
         weapon=Weapon(60, 3.2, 3.2, "explosion_large", "ExplosionMedium", splash=0.8, projectile=SHELL_SHOT),
         walk_sound="engine_tank", traits=traits("armoured machine vehicle")),
]


def _truck(truck_id, name, figure, description, health, wins, extra=""):
    return Unit(truck_id, name, figure, description, health=health, unlock=wins,
                traits=traits("machine vehicle " + extra))


# A truck can be selected without being hired, so none has a hire price.
TRUCKS = [
    _truck(259, "Supply Truck", "truck_supply",
           "Carries the ammunition, the post and the tea. Lose it and the battle is lost.", 900, 0),
    _truck(730, "Steam Wagon", "truck_steam",
           "Mostly boiler, and boilers take some killing. The tea is always hot.", 1500, 16),
    _truck(731, "Armoured Truck", "truck_armoured",
           "Riveted plate turns bullets away. Flames and shells still get through.", 700, 38, "armoured"),
    _truck(732, "Half-Track", "truck_halftrack",
           "Half truck, half tank, wholly unwilling to give up the biscuits.", 1200, 62, "armoured"),
]

# id: (template, arc height, speed, turns along its path, sound at launch)
PROJECTILES = {
    GRENADE_SHOT: ("GrenadeProjectile", 0.7, 3.0, False, "throw"),
    SHELL_SHOT: ("ShellProjectile", 0.15, 8.0, True, "shot_cannon"),
    MORTAR_SHOT: ("MortarProjectile", 1.6, 3.5, True, "shot_mortar"),
    ROCKET_SHOT: ("RocketProjectile", 0.2, 6.0, True, "shot_rocket"),
    BOMB_SHOT: ("BombProjectile", 0.4, 3.3, True, "shell_whistle"),
    DYNAMITE_SHOT: ("DynamiteProjectile", 1.0, 3.0, False, "throw"),
}
