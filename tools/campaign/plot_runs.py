#!/usr/bin/python3
"""Draws the curves of test player runs from their reports (tarnholt-drive autoplay --report FILE.csv).

    /usr/bin/python3 tools/campaign/plot_runs.py OUT.png REPORT.csv...

Each report is one line in every panel: attempts, battle length, rank and coins for each campaign mission. Boss fights
are left out of the curves; the title counts them. Needs matplotlib (the Debian package python3-matplotlib).
"""

import csv
import statistics
import sys
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

CAMPAIGN_MISSIONS = 320


def read(report):
    with open(report, newline="") as file:
        rows = list(csv.DictReader(file))
    missions = {}
    for row in rows:
        mission = int(row["mission"])
        if mission > CAMPAIGN_MISSIONS or float(row["seconds"]) == 0:
            continue
        entry = missions.setdefault(mission, {"attempts": 0, "seconds": [], "rank": 0, "coins": 0, "held": 0})
        entry["attempts"] = int(row["attempt"])
        entry["seconds"].append(float(row["seconds"]))
        entry["rank"] = int(row["rank"])
        if row["won"] == "1":
            entry["coins"] = int(row["coins_won"])
            entry["held"] = int(row["coins_held"])
    bosses = sum(1 for row in rows if int(row["mission"]) > CAMPAIGN_MISSIONS and row["won"] == "1")
    return missions, bosses, [float(row["seconds"]) for row in rows if float(row["seconds"]) > 0]


def main(out, reports):
    figure, panels = plt.subplots(4, 1, figsize=(10, 12), sharex=True)
    lengths = []
    titles = []
    for report in reports:
        missions, bosses, seconds = read(report)
        lengths += seconds
        numbers = sorted(missions)
        label = Path(report).stem
        panels[0].step(numbers, [missions[n]["attempts"] for n in numbers], where="mid", label=label)
        panels[1].plot(numbers, [max(missions[n]["seconds"]) / 60 for n in numbers], label=label)
        panels[2].plot(numbers, [missions[n]["rank"] for n in numbers], label=label)
        won = [n for n in numbers if missions[n]["coins"] > 0]
        panels[3].plot(won, [missions[n]["coins"] for n in won], label=f"{label} won")
        panels[3].plot(won, [missions[n]["held"] for n in won], ":", label=f"{label} held")
        titles.append(f"{label}: {len(numbers)} missions, {bosses} bosses")
    median = statistics.median(lengths) / 60 if lengths else 0
    panels[0].set_title("; ".join(titles) + f"; median battle {median:.1f} min", fontsize=9)
    for panel, name in zip(panels, ["attempts", "longest battle (min)", "rank", "coins"]):
        panel.set_ylabel(name)
        panel.grid(alpha=0.3)
    panels[1].axhspan(1, 4, color="green", alpha=0.08)
    panels[0].legend(fontsize=7)
    panels[3].legend(fontsize=7, ncol=3)
    panels[3].set_xlabel("campaign mission")
    figure.tight_layout()
    figure.savefig(out, dpi=80)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
