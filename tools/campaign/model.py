"""The row types of the tables. Lengths are world units (the screen is 6.4 across), times are seconds."""

from dataclasses import dataclass, field, replace

from ids import CASH, COINS, COURAGE, RAGE


def courage(amount):
    return COURAGE, amount


def rage(amount):
    return RAGE, amount


def coins(amount):
    return COINS, amount


def cash(amount):
    return CASH, amount


class Curve:
    """A value by mission number: straight lines between the given points, level beyond them."""

    def __init__(self, points):
        self._points = sorted(points.items())

    def __call__(self, mission):
        if mission <= self._points[0][0]:
            return self._points[0][1]
        for (x0, y0), (x1, y1) in zip(self._points, self._points[1:]):
            if mission <= x1:
                return y0 + (y1 - y0) * (mission - x0) / (x1 - x0)
        return self._points[-1][1]


@dataclass(frozen=True)
class Weapon:
    damage: int
    range: float
    reload: float
    sound: str = None
    effects: str = None
    splash: float = None      # radius; hurts both sides unless the weapon fires directly, and ignores armour
    projectile: int = None
    prefers: tuple = ()       # ids that a single-target weapon shoots first, in order
    burst: float = None       # seconds of fire before a rest; for gas, the life of the cloud
    rest: float = None
    spread: float = None      # growth of the splash radius a second
    salvo: tuple = None       # (seconds before the first shot, shots) of a strike
    on_contact: bool = False


@dataclass(frozen=True)
class Unit:
    id: int
    name: str
    figure: str
    description: str = None
    # "assault" takes trenches, "support" follows and fires from behind the front trench, "armour" rolls over
    # trenches, "infiltrator" runs through them, "sentry" never leaves its trench, "fixed" does not move at all.
    role: str = "fixed"
    price: tuple = None       # in battle
    prepare: float = None     # between two deployments, for either side
    cap: int = None           # alive at once on one side
    health: int = 0           # 0 cannot be hit
    speed: float = None       # each unit walks up to 0.1 faster or slower
    weapon: Weapon = None
    unlock: int = 1           # rank; for vehicles, missions won in the first location
    hire: tuple = None
    growth: float = None      # health and damage at the top level over those at level 0, if not the usual
    behind: float = None      # how far a support unit stays behind the front trench
    reach: float = None       # how far beyond the foremost unit it may be dropped
    entry: float = None       # before it acts
    timer: float = None       # fuse or pay-out period
    duration: float = None
    drop_sound: str = None
    walk_sound: str = None
    # dragged, armoured (bullets do a fifth), machine (gas-proof, leaves a wreck), vehicle, building (does not
    # shoot vehicles), hidden (never targeted)
    traits: frozenset = field(default_factory=frozenset)

    def variant(self, unit_id, name, strength=1.0, **changes):
        """A unit of the same look, with health and damage multiplied by `strength`."""
        weapon = replace(self.weapon, damage=round(self.weapon.damage * strength))
        fresh = {"id": unit_id, "name": name, "health": round(self.health * strength), "weapon": weapon,
                 "description": None, "unlock": 1, "hire": None}
        return replace(self, **(fresh | changes))


def traits(names):
    return frozenset(names.split())


@dataclass(frozen=True)
class Boss:
    id: int                   # above every mission number, which it stands in for
    unit: Unit
    rank: int                 # opens its first level
    stage: str
    background: str
    escort: dict
    rewards: dict             # at level 1; the game multiplies them by 1.6 a level


@dataclass(frozen=True)
class Location:
    id: int
    type: str
    name: str
    first: int
    last: int
    rank: int
    price: tuple              # opens it ahead of the rank
    background: str
    detour: str               # the background of the odd mission away from the main front
    tile: str


@dataclass(frozen=True)
class Plan:
    """What sets a mission apart from the curves."""

    theme: str = None         # None takes the next theme in turn
    difficulty: str = "MEDIUM"
    garrison: float = 1.0     # times the garrison curve
    holds: int = 0            # trenches that must be held before the next advance
    time: float = 1.0         # times the time limit curve; 0 for no limit
    pay: float = 1.0          # times the coin curve
    bonus: dict = field(default_factory=dict)
    gifts: dict = field(default_factory=dict)
    trenches: dict = None     # {trench index: {unit: count}} in place of a themed garrison


@dataclass(frozen=True)
class Offer:
    id: int
    name: str
    description: str
    sprite: str
    price: tuple
    rewards: dict = None
    crate: int = None
    label: str = None         # in the middle of the tile
    discount: int = None
    best_deal: bool = False
