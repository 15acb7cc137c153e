"""The campaign: six locations, a few curves, a rhythm that repeats every ten missions, and the set pieces."""

import dataclasses

from ids import *
from model import Curve, Location, Plan, cash

LOCATIONS = [
    Location(445, "LOCATION_1", "Harrow Fields", 1, 70, 0, None, "BG_1", "BG_2", "location_1"),
    Location(448, "COLDWAR", "Ember Wood", 71, 100, 16, cash(40), "BG_2", "BG_3", "location_1"),
    Location(449, "INTENSE_WW", "Widow's Pass", 101, 150, 20, cash(60), "BG_3", "BG_2", "location_1"),
    Location(446, "LOCATION_2", "Lanternwick", 151, 200, 26, cash(100), "BG_4", "BG_1", "location_4"),
    Location(450, "LOCATION_3", "The Glass Sands", 201, 250, 30, cash(150), "BG_5", "BG_4", "location_5"),
    Location(627, "LOCATION_4", "Ironmouth", 251, 320, 34, cash(200), "BG_6", "BG_4", "location_6"),
]
DETOUR_MISSIONS = (7, 8)      # of every ten, after the first ten

# id: (event, mission). The upgrades lesson plays in the menus.
LESSONS = {112: ("TUTORIAL_INTRO", 1), 117: ("TUTORIAL_DRAG_N_DROP", 2), 118: ("TUTORIAL_SWIPE", 3),
           694: ("TUTORIAL_BOOSTER", 4), 695: ("TUTORIAL_UPGRADES", 0)}

# What a first win pays, as the player receives it.
COIN_PAY = Curve({1: 50, 10: 130, 30: 200, 70: 330, 150: 600, 320: 1200})
XP_PAY = Curve({1: 18, 10: 36, 70: 110, 150: 200, 320: 360})
REPLAY_COIN_SHARE = 0.4
REPLAY_XP_SHARE = 0.1

# The worth of all garrisons together, in the points of GARRISON_UNITS.
GARRISON = Curve({4: 30, 10: 40, 20: 45, 40: 60, 70: 80, 100: 125, 150: 200, 200: 285, 250: 350, 320: 440})
# How much of that may be units that attack: they all come in the first minute, before the player has an army.
OPENING_ATTACK = Curve({4: 45, 20: 60, 70: 90, 100: 115, 150: 130, 200: 160, 250: 260, 320: 340})
HOLD_SECONDS = Curve({5: 8, 70: 15, 320: 25})
# Seconds until the enemy floods the field with landships (see ROSTER), which no battle survives for long. Nothing on
# the screen counts them down, so they only break a stalemate: a battle that still moves, even at a person's pace, is
# over long before.
TIME_LIMIT = Curve({3: 750, 320: 750})

# unit: (points, first mission, most in one trench)
GARRISON_UNITS = {
    SENTRY: (10, 1, 8),
    RIFLEMAN: (10, 1, 6),
    OFFICER: (20, 5, 2),
    MACHINE_GUNNER: (28, 8, 2),
    FLAMETHROWER: (30, 12, 2),
    SNIPER: (30, 16, 2),
    GRENADIER: (30, 23, 2),
    STORMTROOPER: (25, 34, 3),
    PILLBOX: (45, 45, 1),
    ROCKETEER: (45, 55, 1),
    MORTARMAN: (55, 62, 1),
    LIGHT_TANK: (80, 72, 1),
    VETERAN_SENTRY: (17, 85, 10),
    VETERAN: (14, 105, 6),
    HEAVY_TANK: (120, 125, 1),
    TWIN_FLAMER: (65, 140, 1),
    SHOCK_TROOPER: (35, 165, 3),
    TWIN_RIFLE: (65, 185, 2),
    IRON_GUARD: (65, 230, 2),
}

# From trench 1 these would cover the player's first trench, and pick his men off one by one as they arrive.
KEPT_BACK = {SNIPER, MORTARMAN}

# theme: (first mission, units). A trench takes one of each in turn, as far as its points go; sentries make up the
# rest. Sentries and support units stay put; the others attack as soon as their trench is worth 45 courage.
THEMES = {
    "line": (1, [VETERAN_SENTRY, SENTRY, OFFICER]),
    "charge": (5, [VETERAN, OFFICER, RIFLEMAN]),
    "nests": (8, [MACHINE_GUNNER, VETERAN_SENTRY, SENTRY]),
    "fire": (12, [TWIN_FLAMER, FLAMETHROWER, SENTRY]),
    "marksmen": (16, [SNIPER, TWIN_RIFLE, SENTRY]),
    "bombers": (23, [GRENADIER, ROCKETEER, SENTRY]),
    "storm": (34, [IRON_GUARD, SHOCK_TROOPER, STORMTROOPER]),
    "armour": (45, [HEAVY_TANK, LIGHT_TANK, PILLBOX, RIFLEMAN]),
    "siege": (62, [MORTARMAN, MACHINE_GUNNER, VETERAN_SENTRY]),
}

# Missions 1 to 10 of every ten. Difficulty also adds or removes a fixed defence and moves trenches closer.
RHYTHM = [
    Plan(difficulty="EASY", garrison=0.7),
    Plan(garrison=0.9),
    Plan(holds=1),
    Plan(bonus={FUEL: 4}),
    Plan(difficulty="HARD", garrison=1.15, pay=1.2, bonus={CASH: 3}),
    Plan(difficulty="EASY", garrison=0.8),
    Plan(garrison=0.8, pay=1.1),
    Plan(holds=2, bonus={FUEL: 4}),
    Plan(garrison=1.1),
    Plan(difficulty="HARD", garrison=1.45, holds=1, pay=1.5, bonus={CASH: 5}, gifts={MILITARY_CRATE: 1}),
]


def _finale(theme):
    return Plan(theme, "NIGHTMARE", garrison=1.8, holds=2, pay=2.5, bonus={CASH: 20},
                gifts={LEGENDARY_CRATE: 1})


def _ambush(theme, garrison=1.7):
    return Plan(theme, "HARD", garrison=garrison, pay=1.5, bonus={CASH: 5}, gifts={BOOSTER_CRATE: 1})


def _themed(mission, theme):
    """The rhythm's own plan for the mission, with the theme given."""
    return dataclasses.replace(RHYTHM[(mission - 1) % len(RHYTHM)], theme=theme)


# These take the place of the rhythm. The ambushes rush the player's first trench in the first minute, before he has
# an army: the bombers' grenades punish a trench packed full, the stormtroopers a slow answer. A good player loses one
# now and then, in the first location seldom; a steady one gets through those of the first hundred missions at a
# second or third try.
SET_PIECES = {
    # The first two garrisons appear only in replays: the lessons bring their own enemies. No lesson has a time
    # limit, whose landships no beginner would survive.
    1: Plan(difficulty="EASY", time=0, trenches={1: {SENTRY: 1}}),
    2: Plan(difficulty="EASY", time=0, trenches={1: {SENTRY: 2}}),
    3: Plan(difficulty="EASY", time=0, trenches={1: {SENTRY: 1}, 2: {SENTRY: 2}}),
    4: Plan(difficulty="EASY", time=0, bonus={FUEL: 4, REINFORCEMENT_BOOSTER: 1}, trenches={1: {SENTRY: 2}}),
    5: Plan("line", "EASY", bonus={CASH: 3}),
    6: Plan("charge", "EASY", garrison=1.3),
    25: _ambush("marksmen", garrison=2.4),
    35: _ambush("storm", garrison=2.3),
    45: _ambush("bombers", garrison=2.5),
    50: _finale("nests"),
    # Enemy men reach their second level here: the hard mission of its ten no heavier than the rest.
    55: dataclasses.replace(RHYTHM[4], garrison=1.0),
    # The hard missions of their ten, with a held trench, but no grind that outlasts a steady player's patience.
    60: dataclasses.replace(RHYTHM[9], difficulty="MEDIUM", garrison=1.0),
    90: dataclasses.replace(RHYTHM[9], garrison=1.0),
    # The enemy commander at his hardest: a fixed defence more, and his men leave their trenches sooner. His field
    # keeps its wide gaps, though, so the first rush takes longer to cross it: a slower hand has the time to fill the
    # first trench, and the grenades still fall among a trench packed full.
    65: dataclasses.replace(_ambush("bombers", garrison=3.0), difficulty="NIGHTMARE"),
    70: _finale("siege"),
    75: dataclasses.replace(_ambush("storm"), trenches={1: {STORMTROOPER: 2}, 2: {STORMTROOPER: 2},
                                                        3: {STORMTROOPER: 2, VETERAN_SENTRY: 2},
                                                        4: {STORMTROOPER: 2, VETERAN_SENTRY: 3}}),
    80: dataclasses.replace(_themed(80, "storm"), garrison=1.0),
    84: dataclasses.replace(RHYTHM[3], garrison=0.85),
    85: _ambush("storm", garrison=2.2),
    88: dataclasses.replace(RHYTHM[7], holds=1),
    # More stormtroopers than a themed garrison may hold in one trench.
    95: dataclasses.replace(_ambush("storm"), trenches={1: {STORMTROOPER: 2}, 2: {STORMTROOPER: 2},
                                                        3: {STORMTROOPER: 3, VETERAN_SENTRY: 2},
                                                        4: {STORMTROOPER: 3, VETERAN_SENTRY: 3}}),
    100: _finale("fire"),
    # Also the field of versus battles, where a second commander joins in.
    101: Plan("line", "EASY", garrison=0.3, time=0),
    # Two to four ambushes to a location from here on. Each is lost by some decks and not by others, nearly the same
    # at every try, so more of them make a loss in each location likelier where a heavier one would stop a deck.
    115: _ambush("storm", garrison=1.85),
    125: _ambush("armour"),
    145: _ambush("storm", garrison=1.85),
    150: _finale("marksmen"),
    175: _ambush("storm", garrison=1.7),
    185: _ambush("storm", garrison=1.6),
    200: _finale("siege"),
    205: _ambush("storm", garrison=2.0),
    222: _ambush("storm", garrison=2.75),
    235: _ambush("storm", garrison=2.3),
    250: _finale("armour"),
    265: _ambush("storm", garrison=2.4),
    273: _ambush("storm", garrison=2.4),
    285: _ambush("storm", garrison=2.3),
    310: _ambush("storm", garrison=2.3),
    # A short field without fixed defences: one great charge.
    296: Plan("storm", "HARD", garrison=0.5, pay=2, gifts={BOOSTER_CRATE: 1}),
    320: Plan("siege", "NIGHTMARE", garrison=1.8, holds=3, pay=5, bonus={CASH: 100},
              gifts={LEGENDARY_CRATE: 3}),
}
