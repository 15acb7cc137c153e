#!/usr/bin/env python3
"""Lists what opens for the player along a test player's run, and the longest wait between two openings.

    tools/campaign/openings.py [--until MISSION] REPORT.csv...

A report comes from `tarnholt-drive autoplay --report`. Units and bosses open by rank, which the run's rows give
mission by mission; vehicles and trucks open by wins in the first location, and a location with its first mission.
Units that only a hire price gates are open from the start. Exits non-zero when a wait is longer than `--longest`.
"""

import argparse
import csv
import sys

from missions import MISSION_COUNT
from tables.bosses import BOSSES
from tables.campaign import LOCATIONS
from tables.support import SUPPORT
from tables.troops import TROOPS, TRUCKS


def first_missions_at_rank(report):
    """For each rank, the first campaign mission that was played with it."""
    with open(report, newline="") as file:
        rows = list(csv.DictReader(file))
    missions, rank = {}, 1
    for row in rows:
        mission = int(row["mission"])
        if mission <= MISSION_COUNT and row["won"] == "1":
            missions.setdefault(rank, mission)
        rank = max(rank, int(row["rank"]))
    return missions


def openings(ranks):
    """(mission, what) for everything that opens after the start."""
    found = []

    def by_rank(rank, what):
        if rank > 1 and rank in ranks:
            found.append((ranks[rank], what))

    for unit in TROOPS + SUPPORT + TRUCKS:
        if "vehicle" in unit.traits:
            if unit.unlock > 0:
                found.append((unit.unlock + 1, unit.name))
        else:
            by_rank(unit.unlock, unit.name)
    for boss in BOSSES:
        by_rank(boss.rank, boss.unit.name)
    found += [(location.first, location.name) for location in LOCATIONS if location.first > 1]
    return sorted(found)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("reports", nargs="+")
    parser.add_argument("--until", type=int, default=200, help="the last mission that counts")
    parser.add_argument("--longest", type=int, default=15, help="the longest wait allowed, in missions")
    options = parser.parse_args()
    failed = False
    for report in options.reports:
        found = [(mission, what) for mission, what in openings(first_missions_at_rank(report))
                 if mission <= options.until]
        missions = sorted({1} | {mission for mission, _ in found})
        gap, after = max((later - earlier, earlier) for earlier, later in zip(missions, missions[1:]))
        print(f"{report}: {len(found)} openings up to mission {options.until}; the longest wait is {gap} missions, "
              f"after mission {after}")
        for mission, what in found:
            print(f"  {mission:4}  {what}")
        failed |= gap > options.longest
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
