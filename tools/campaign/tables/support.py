"""The items that are dragged onto the field, in menu order, and the things that appear there by themselves.

A strike fires for reload x shots seconds. Each reload lies just under a whole number of frames, so that the last
shot falls inside that time. The aircraft's runs, the paratrooper's entry and the time bomb's fuse are as long as
the clips of their figures.
"""

from ids import *
from model import Unit, Weapon, cash, coins, courage, rage, traits

DEMOLITION_DAMAGE = 170

SUPPORT = [
    Unit(GRENADE, "Grenade", "grenade",
         "Pull pin, throw the other bit. Best on a crowded trench, and it does not check whose.",
         price=rage(4), prepare=4, reach=3.0, drop_sound="throw", traits=traits("dragged"),
         weapon=Weapon(70, 0, 2.0, "explosion_small", "ExplosionMedium", splash=1.2)),
    Unit(BARRAGE, "Barrage", "barrage",
         "Six shells, delivered anywhere with the artillery's compliments. Ruins whatever stands still.",
         price=rage(10), prepare=20, unlock=8, hire=coins(550), drop_sound="shell_whistle", traits=traits("dragged"),
         weapon=Weapon(50, 2.0, 0.49, "explosion_large", "BarrageBlast", splash=1.3, salvo=(1.0, 6))),
    Unit(GAS, "Gas", "gas",
         "A creeping cloud as wide as the view. Useless against masks and machines; do put your own mask on.",
         price=rage(9), prepare=25, unlock=9, hire=coins(650), drop_sound="gas_hiss", traits=traits("dragged"),
         weapon=Weapon(5, 6.0, 0.5, burst=9, spread=1.0)),
    Unit(GENERATOR, "Generator", "generator",
         "Boils the kettles, and tea is courage: tap each crate it makes. Pays off if nobody shoots it first.",
         price=courage(35), prepare=20, cap=2, health=200, timer=14, reach=1.0, unlock=10, hire=coins(750),
         drop_sound="place", traits=traits("dragged machine")),
    Unit(MINE, "Mine", "mine",
         "The most patient soldier in the army. Stops a tank, unless some rifleman treads on it first.",
         price=rage(4), prepare=6, cap=4, reach=1.5, entry=2.0, unlock=14, hire=coins(1100),
         drop_sound="place", traits=traits("dragged"),
         weapon=Weapon(190, 0.15, 2.0, "explosion_large", "ExplosionLarge", splash=0.7, on_contact=True)),
    Unit(PARATROOPER, "Paratrooper", "paratrooper",
         "Drops in uninvited, anywhere you like. Land him near snipers and mortars, never before a full trench.",
         role="assault", price=rage(5), prepare=8, cap=3, health=240, speed=0.85, entry=2.0,
         unlock=20, hire=coins(2000), drop_sound="parachute", traits=traits("dragged"),
         weapon=Weapon(12, 2.3, 0.3, "shot_smg", "MuzzleFlashRapid")),
    Unit(HEDGEHOG, "Hedgehog", "hedgehog",
         "Three girders with no opinions. The enemy stops to shoot it while you shoot them. Shells flatten it.",
         price=courage(20), prepare=14, cap=2, health=150, reach=1.5, unlock=23, hire=coins(2400),
         drop_sound="place", traits=traits("dragged armoured machine")),
    Unit(FIGHTER, "Fighter", "fighter",
         "Canvas, wire and optimism. Rakes a long line of marching men, but only scratches a bunker.",
         price=rage(8), prepare=18, unlock=27, hire=coins(4500), traits=traits("dragged"),
         weapon=Weapon(42, 0, 0.095, "shot_machine_gun", "BulletImpact", splash=0.6, salvo=(0.8, 16))),
    # The spy never fires: her weapon shows the bomb's damage in the menus, and a unit without damage would not walk.
    Unit(SPY, "Spy", "spy",
         "Strolls through the lines and leaves her luggage behind. Takes her time, so choose a target that stays put.",
         role="infiltrator", price=rage(8), prepare=25, cap=1, health=100, speed=1.8, hire=cash(60),
         traits=traits("dragged hidden"), weapon=Weapon(DEMOLITION_DAMAGE, 0, 2.0)),
    Unit(BOMBER, "Bomber", "bomber",
         "Rearranges the landscape from here to the next trench and beyond. Keep your own men well behind it.",
         price=rage(15), prepare=35, hire=cash(300), traits=traits("dragged"),
         weapon=Weapon(130, 0, 0.395, "explosion_large", "ExplosionLarge", splash=1.5, projectile=BOMB_SHOT,
                       salvo=(1.0, 6))),
    Unit(MASK, "Gas Mask", "mask", "Smells of rubber and old soup. Far better than the alternative.",
         price=courage(5), duration=14, drop_sound="mask_on"),
]

FIELD_ITEMS = [
    Unit(SUPPLY_DROP, "Supply Drop", "supply_drop"),
    Unit(TIME_BOMB, "Time Bomb", "time_bomb", timer=5,
         weapon=Weapon(DEMOLITION_DAMAGE, 0, 2.0, "explosion_large", "ExplosionLarge", splash=1.2)),
]
