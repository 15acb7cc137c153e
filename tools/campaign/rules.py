"""Traps that a change to the tables can fall into, and that the game would load without complaint."""

from collections import Counter

from missions import MISSION_COUNT, TOP_RANK, garrisons, trench_count
from scene_items import UNITS
from tables import campaign, progression, texts
from tables.troops import TROOPS

SPEED_SCATTER = 0.1


def _unit_faults(unit):
    weapon = unit.weapon
    if unit.role != "fixed":
        if unit.speed <= SPEED_SCATTER:
            yield "may walk backwards"
        if not weapon:
            yield "needs damage to walk"
        elif weapon.rest:
            yield "would walk out of its trench while its weapon rests"
    if weapon and weapon.projectile and not weapon.splash:
        yield "fires a projectile that does no damage without a splash"
    fires_directly = weapon and unit.health and not weapon.projectile
    if fires_directly and weapon.splash and weapon.splash <= weapon.range * progression.RANGE_GROWTH:
        yield "has a splash that fades out within its own range"
    if "vehicle" in unit.traits and unit.unlock > campaign.LOCATIONS[0].last:
        yield "unlocks after the last mission that counts for vehicles"
    if "vehicle" in unit.traits and unit in TROOPS and unit.unlock <= TOP_RANK:
        yield "would be announced at the rank that equals its number of wins"


def _campaign_faults():
    for place in campaign.LOCATIONS:
        if place.rank and progression.RANK_MISSIONS[place.rank - 2] >= place.first:
            yield f"{place.name} is still locked when the campaign reaches it"
    for mission in range(1, MISSION_COUNT + 1):
        if any(trench >= trench_count(mission) for trench in garrisons(mission)):
            yield f"mission {mission} has a garrison beyond its last trench"


def faults(groups):
    uses = Counter(entry["id"] for items in groups.values() for entry in items)
    yield from (f"id {item_id} is used {count} times" for item_id, count in uses.items() if count > 1)
    yield from (f"{unit.name} {fault}" for unit in UNITS for fault in _unit_faults(unit))
    yield from _campaign_faults()
    for _, lines in texts.CHATTER.values():
        yield from (f'the chatter line "{line}" would be split at its comma' for line in lines if "," in line)
