"""Turns the unit tables into scene items, projectiles and their catalogs."""

from document import catalog, constant_name, item, link, pair, pairs
from ids import *
from scaling import written_amount
from tables import economy, enemy, progression
from tables.bosses import BOSSES
from tables.support import FIELD_ITEMS, SUPPORT
from tables.troops import PROJECTILES, TROOPS, TRUCKS

BOSS_UNITS = [boss.unit for boss in BOSSES]
UNITS = TROOPS + SUPPORT + FIELD_ITEMS + TRUCKS + enemy.ELITES + enemy.DEFENCES + BOSS_UNITS

SHEET_FIGURES = {"rifleman", "officer", "machine_gunner", "flamethrower", "stormtrooper", "grenadier", "spy"}
DEATH_CRIES = "death_1,death_2,death_3,death_4"
# Dropped things that leave the field when destroyed, where other machines leave a wreck.
NO_WRECK = {GENERATOR, HEDGEHOG, PILLBOX}


def _walks(unit):
    return unit.role != "fixed"


def _top(unit, value):
    return round(value * (unit.growth or progression.GROWTH))


def _bounty(unit):
    if not unit.health or not unit.price:
        return None
    currency, price = unit.price
    worth = price if currency == COURAGE else economy.PRICE_PER_RAGE
    return pairs({COURAGE: max(1, round(worth * economy.COURAGE_BOUNTY_SHARE)),
                  RAGE: max(1, worth // economy.PRICE_PER_RAGE)})


def _dead_sound(unit):
    if not unit.health:
        return None
    if "machine" in unit.traits:
        return "wreck"
    return "boss_roar" if unit in BOSS_UNITS else DEATH_CRIES


def _common(unit):
    dragged, machine = "dragged" in unit.traits, "machine" in unit.traits
    marches_in = _walks(unit) and not dragged
    stays_when_dead = (machine and unit.id not in NO_WRECK) or unit in BOSS_UNITS
    return {
        "n": unit.name, "dsc": unit.description, "c": pair(unit.price), "ur": unit.unlock,
        "hc": pair(unit.hire), "hr": pairs({XP: written_amount(progression.XP_PER_HIRE)}) if unit.hire else None,
        "h": unit.health or None, "hmx": _top(unit, unit.health) or None, "gr": _bounty(unit),
        "pt": unit.prepare, "et": unit.entry, "gd": unit.behind,
        "ist": economy.DEPLOYMENT_SHIELD if marches_in else None,
        "dd": dragged or None, "drffu": bool(unit.reach) or None,
        "hsh": "armoured" in unit.traits or None, "iv": "vehicle" in unit.traits or None,
        "iag": False if machine else None, "dak": False if stays_when_dead else None,
        "ds": unit.drop_sound or ("deploy" if _walks(unit) else None), "ws": unit.walk_sound,
        "dds": _dead_sound(unit),
    }


def _attack(unit):
    weapon = unit.weapon
    if not weapon:
        return {}
    # Only soldiers see further with experience; a cloud or a mine keeps its size.
    top_range = weapon.range * progression.RANGE_GROWTH if unit.health else weapon.range
    return {
        "hp": weapon.damage, "hpmx": _top(unit, weapon.damage),
        "ar": weapon.range or None, "armx": round(top_range, 2) or None,
        "hs": weapon.reload, "ht": weapon.burst, "ct": weapon.rest, "sar": weapon.splash, "sars": weapon.spread,
        "rh": unit.role in ("assault", "armour", "infiltrator", "sentry") or None,
        "ita": unit.role in ("support", "sentry") or None,
        "itr": weapon.on_contact or None,
        "atv": "{0}:{0}:{1}".format(*weapon.salvo) if weapon.salvo else None,
        "ip": bool(weapon.projectile) or None, "lp": link(weapon.projectile),
        "prn": PROJECTILES[weapon.projectile][0] if weapon.projectile else None,
        "aaf": pairs({target: order for order, target in enumerate(weapon.prefers, 1)}),
        "as": weapon.sound, "asv": _volume(weapon), "af": weapon.effects,
    }


def _volume(weapon):
    """Rapid fire is quieter, or one machine gun would drown the battle."""
    if not weapon.sound:
        return None
    return 0.35 if weapon.reload < 0.4 else 0.7


def _walking(unit):
    if not _walks(unit):
        return {}
    return {"iw": True, "s": unit.speed, "at": unit.role in ("armour", "infiltrator") or None,
            "wat": unit.role == "armour" or None, "cb": False if "dragged" in unit.traits else None}


def _enemy_use(unit):
    if unit in BOSS_UNITS or unit in TRUCKS or not (unit.health or unit.weapon):
        return {}
    rank, flood_share = enemy.ROSTER.get(unit.id, (enemy.DEFENCE_RANKS.get(unit.id), 0))
    levels = {UNIT_LEVEL_BASE + level: wins for level, wins in enumerate(enemy.LEVEL_WINS, 1)}
    limited = flood_share and unit.role != "assault"
    return {"ur": rank, "prbl": flood_share or None, "l": unit.cap if limited else None, "uu": pairs(levels)}


def _look(unit):
    # Only men are scattered in depth: a tank or a dropped item stands where it was put.
    on_foot = _walks(unit) and unit.role != "armour"
    return {"psn" if unit.figure in SHEET_FIGURES else "apn": unit.figure,
            "th": f"item_thumb_{unit.figure}", "avtr": f"avatar_{unit.figure}",
            "ss": bool(unit.health), "rp": on_foot, "invos": bool(unit.health)}


def _scene_item(unit):
    return item(unit.id, constant_name(unit.name), C=_common(unit), A=_attack(unit), W=_walking(unit),
                AB={"iab": "building" in unit.traits or None,
                    "iabu": False if "hidden" in unit.traits or not unit.health else None},
                SI={"r": unit.reach, "t": unit.timer, "d": unit.duration}, NPC=_enemy_use(unit),
                AN={"aen": f"deploy_{unit.figure}" if unit in TROOPS + SUPPORT else None}, R=_look(unit))


def scene_items():
    return [_scene_item(unit) for unit in UNITS]


def projectiles():
    return [item(shot, constant_name(template), C={"pn": template, "hgt": arc, "s": speed, "awd": turns, "as": sound})
            for shot, (template, arc, speed, turns, sound) in PROJECTILES.items()]


def unit_caps():
    return {unit.id: unit.cap for unit in UNITS if unit.cap}


def catalogs():
    return [catalog(TROOP_CATALOG, "TROOPS", [unit.id for unit in TROOPS + SUPPORT]),
            catalog(TRUCK_CATALOG, "Trucks", [unit.id for unit in TRUCKS]),
            catalog(ENEMY_CATALOG, "Enemy Units", enemy.ROSTER)]
