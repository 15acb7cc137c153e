#!/usr/bin/env python3
"""Writes assets/definitions.json from the tables in tools/campaign/tables."""

import argparse
import sys
from pathlib import Path

import document
import ids
import missions
import records
import rules
import scene_items

DEFINITIONS = Path(__file__).resolve().parents[2] / "assets" / "definitions.json"


def build_groups():
    return {
        "GAME_CONFIGS": records.game_configs(missions.MISSION_COUNT, scene_items.unit_caps()),
        "RESOURCE_ITEMS": records.resources(),
        "SCENE_ITEMS": scene_items.scene_items(),
        "PROJECTILES": scene_items.projectiles(),
        "MARKET": scene_items.catalogs() + [missions.boss_catalog()] + records.catalogs(),
        "PLAYER_LEVEL": records.ranks(),
        "UNIT_LEVEL": records.unit_levels(),
        "BOOSTER_PACKS": records.boosters(),
        "BOOSTER_2X_ATTACK_LEVELS": records.booster_levels(ids.ATTACK_BOOSTER),
        "BOOSTER_2X_PRODUCTION_LEVELS": records.booster_levels(ids.PRODUCTION_BOOSTER),
        "BOOSTER_SHIELD_LEVELS": records.booster_levels(ids.SHIELD_BOOSTER),
        "SHOP": records.offers(),
        "CRATES": records.crates(),
        "SPIN_WHEELS": records.wheels(),
        "DAILY_REWARDS": records.daily_rewards(),
        "ACHIEVEMENTS": records.achievements(),
        "DIALOGUES": records.dialogues(),
        "LOCAL_NOTIFICATION": records.notifications(),
        "OTHER_GAMES": records.other_games(),
        "TUTORIALS": missions.tutorials(),
        "LOCATIONS": missions.locations(),
        "BOSSES": missions.boss_records(),
        "BOSS_LEVEL": missions.boss_levels(),
        "MISSIONS": missions.missions(),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="write nothing; fail if the document is out of date")
    parser.add_argument("--output", type=Path, default=DEFINITIONS, help="the document to write or check")
    options = parser.parse_args()

    groups = build_groups()
    if faults := list(rules.faults(groups)):
        sys.exit("\n".join(faults))
    text = document.render(groups)
    if not options.check:
        options.output.write_text(text, encoding="utf-8")
    elif not options.output.exists() or options.output.read_text(encoding="utf-8") != text:
        sys.exit(f"{options.output} is out of date: run tools/campaign/generate.py")


if __name__ == "__main__":
    main()
