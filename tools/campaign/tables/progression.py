"""Ranks and unit levels."""

# The mission whose first win brings rank 2, 3, ...; bosses, hires and upgrades bring each a little sooner.
# Rank 2 comes with mission 2 so that no rank-up window opens over the upgrades lesson after mission 3.
RANK_MISSIONS = [
    2, 5, 8, 11, 14, 18, 22, 26, 31,                      # ranks 2 to 10
    36, 41, 47, 53, 59, 66, 73, 80, 88, 96,               # 11 to 20
    104, 112, 121, 130, 139, 148, 162, 176, 190, 200,     # 21 to 30
    212, 224, 236, 249, 262, 275, 288, 300, 310, 320,     # 31 to 40
]

# One table for all units: (coins, rank) of level 1, 2, ... The game multiplies a written rank by 1.8, so only
# 2, 4, 6, 8, 9, 11, 13, 15, 17, 18, 20, ... can be asked for.
UNIT_LEVELS = [
    (50, 2), (100, 2), (160, 4), (240, 6), (340, 8),
    (460, 11), (600, 13), (780, 15), (1000, 17), (1250, 20),
    (1550, 22), (1900, 26), (2300, 31), (2800, 33), (3400, 35),
]

# The top level's figures over those of level 0.
GROWTH = 4.0
RANGE_GROWTH = 1.12

XP_PER_UPGRADE = 4
XP_PER_HIRE = 9
