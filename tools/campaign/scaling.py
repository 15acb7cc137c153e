"""The game scales some numbers as it reads them. The tables hold what the player sees; these work backwards."""

import math

from ids import COINS, XP

FACTOR = 1.8
FIRST_DIVIDED_MISSION = 151


def written_amount(paid):
    """The number to write for coins or xp that the game multiplies on import."""
    return max(1, round(paid / FACTOR))


def written_rank(rank):
    written = math.floor(rank / FACTOR + 1e-6)
    if math.ceil(written * FACTOR - 1e-6) != rank:
        raise ValueError(f"a unit level cannot ask for rank {rank}")
    return written


def written_rewards(mission, paid):
    """Missions multiply coins and xp on import, and the late ones divide every reward again when they pay."""
    if mission < FIRST_DIVIDED_MISSION:
        return {key: written_amount(value) if key in (COINS, XP) else value for key, value in paid.items()}
    return {key: round(value) if key in (COINS, XP) else math.floor(value * FACTOR - 1e-6)
            for key, value in paid.items()}


def least_paid(mission, paid):
    """A lower bound of the coins or xp that arrive for the wish `paid`, whichever way the game's floats round."""
    if mission < FIRST_DIVIDED_MISSION:
        return math.ceil(written_amount(paid) * FACTOR - 1e-3)
    return round(paid)
