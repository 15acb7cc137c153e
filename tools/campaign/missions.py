"""Works the campaign's curves, rhythm and set pieces out into missions, locations and boss fights."""

import math

from document import catalog, constant_name, item, link, pair, pairs
from ids import *
from scaling import written_rewards
from scene_items import UNITS
from tables import bosses, campaign
from tables.progression import RANK_MISSIONS

MISSION_COUNT = campaign.LOCATIONS[-1].last
LAST_GARRISON_TRENCH = 4
BOSS_GARRISON_TRENCH = 2
ATTACKERS = {unit.id for unit in UNITS if unit.role in ("assault", "armour")}
TOP_RANK = len(RANK_MISSIONS) + 1


def trench_count(mission):
    """As many as the game lays out."""
    if mission in (1, 2, 4):
        return 2
    return 3 if mission == 296 else min(7, math.ceil(mission / 20 + 2))


def plan_of(mission):
    return campaign.SET_PIECES.get(mission) or campaign.RHYTHM[(mission - 1) % len(campaign.RHYTHM)]


def _theme_of(mission):
    """A theme opens with its first mission; after that the open ones take turns."""
    open_themes = [name for name, (first, _) in campaign.THEMES.items() if first <= mission]
    opening = [name for name, (first, _) in campaign.THEMES.items() if first == mission]
    return plan_of(mission).theme or (opening[0] if opening else open_themes[mission % len(open_themes)])


def _recruit(garrison, candidates, points, attack_points, mission):
    """Adds one of each candidate in turn while the points last, and returns what is left of both kinds."""
    while True:
        before = points
        for unit in candidates:
            cost, first_mission, most = campaign.GARRISON_UNITS[unit]
            attack_cost = cost if unit in ATTACKERS else 0
            affordable = cost <= points and attack_cost <= attack_points
            if affordable and first_mission <= mission and garrison.get(unit, 0) < most:
                garrison[unit] = garrison.get(unit, 0) + 1
                points -= cost
                attack_points -= attack_cost
        if points == before:
            return points, attack_points


def garrisons(mission):
    """{trench index: {unit: count}}.

    The first trench is left to the player and deeper ones are held more strongly. They are filled from the back, so
    that the attackers start from as far away as they can.
    """
    plan = plan_of(mission)
    if plan.trenches:
        return plan.trenches
    trenches = range(1, min(trench_count(mission) - 1, LAST_GARRISON_TRENCH) + 1)
    points_per_share = campaign.GARRISON(mission) * plan.garrison / sum(trenches)
    points, attack_points = 0, campaign.OPENING_ATTACK(mission) * plan.garrison
    result = {trench: {} for trench in trenches}
    for trench in reversed(trenches):
        points += points_per_share * trench
        themed = [unit for unit in campaign.THEMES[_theme_of(mission)][1]
                  if trench > 1 or unit not in campaign.KEPT_BACK]
        for candidates in (themed, [VETERAN_SENTRY, SENTRY]):
            points, attack_points = _recruit(result[trench], candidates, points, attack_points, mission)
    return {trench: units for trench, units in result.items() if units}


def _holds(mission):
    """Spreads the held trenches evenly; the game counts them from 1 here."""
    count, trenches = plan_of(mission).holds, trench_count(mission)
    held = sorted({math.ceil(trenches * (index + 1) / (count + 1)) for index in range(count)})
    return ",".join(f"{trench}:{round(campaign.HOLD_SECONDS(mission))}" for trench in held) or None


def _background(mission):
    location = next(place for place in campaign.LOCATIONS if place.first <= mission <= place.last)
    on_detour = mission > 10 and mission % 10 in campaign.DETOUR_MISSIONS
    return location.detour if on_detour else location.background


def _trench_keys(trenches):
    return {f"t{index}u": pairs(units) for index, units in trenches.items()}


def _mission(mission):
    plan = plan_of(mission)
    coins, xp = campaign.COIN_PAY(mission), campaign.XP_PAY(mission)
    first_win = {COINS: coins * plan.pay, XP: xp, **plan.bonus}
    replay = {COINS: coins * campaign.REPLAY_COIN_SHARE, XP: xp * campaign.REPLAY_XP_SHARE}
    return item(MISSION_BASE + mission, f"CAMPAIGN_{mission:02}",
                C={"dff": plan.difficulty, "bgpn": _background(mission),
                   "tout": 5 * round(campaign.TIME_LIMIT(mission) * plan.time / 5) or None,
                   "r": pairs(written_rewards(mission, first_win)), "sr": pairs(written_rewards(mission, replay)),
                   "g": pairs(plan.gifts)},
                T={**_trench_keys(garrisons(mission)), "hot": _holds(mission)})


def _boss_mission(number, boss):
    return item(BOSS_MISSION_BASE + number, f"BOSS_{number:02}",
                C={"dff": "MEDIUM", "pn": boss.stage, "bgpn": boss.background, "tout": bosses.TIME_LIMIT},
                T=_trench_keys({BOSS_GARRISON_TRENCH: boss.escort}))


def missions():
    return ([_mission(mission) for mission in range(1, MISSION_COUNT + 1)] +
            [_boss_mission(number, boss) for number, boss in enumerate(bosses.BOSSES, 1)])


def _boss_level_numbers():
    """The game never offers the last record: reaching it marks the boss as finished."""
    return range(1, bosses.LEVELS + 2)


def boss_levels():
    return [item(BOSS_LEVEL_BASE + level, f"LEVEL_{level}") for level in _boss_level_numbers()]


def _boss(number, boss):
    ranks = {BOSS_LEVEL_BASE + level: min(TOP_RANK, boss.rank + (level - 1) * bosses.RANKS_PER_LEVEL)
             for level in _boss_level_numbers()}
    return item(boss.id, "BOSS_" + constant_name(boss.unit.name),
                C={"n": boss.unit.name, "lu": link(boss.unit.id), "lm": link(BOSS_MISSION_BASE + number),
                   "lvlu": pairs(ranks), "r": pairs(boss.rewards)},
                R={"th": f"item_thumb_{boss.unit.figure}", "avtr": f"avatar_{boss.unit.figure}"})


def boss_records():
    return [_boss(number, boss) for number, boss in enumerate(bosses.BOSSES, 1)]


def boss_catalog():
    return catalog(BOSS_CATALOG, "BOSSES", [boss.id for boss in bosses.BOSSES])


def locations():
    # A map tile drops the first nine characters of the name.
    return [item(place.id, place.type,
                 C={"n": f"Front {number}: {place.name}", "th": place.tile, "lt": place.type,
                    "evtn": place.type.lower(), "sf": f"wins_{place.type.lower()}", "ur": place.rank,
                    "c": pair(place.price), "sm": place.first, "em": place.last})
            for number, place in enumerate(campaign.LOCATIONS, 1)]


def tutorials():
    return [item(lesson, event, C={"tm": mission, "evtn": event})
            for lesson, (event, mission) in campaign.LESSONS.items()]
