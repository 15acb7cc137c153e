"""The shop, the crates, the prize wheel and the calendar.

One cash is worth about 40 coins. Nothing bought with coins pays its price back on average.
"""

from ids import *
from model import Offer, cash, coins
from tables.economy import BOOSTER_PRICE, BOOSTERS


def _every_booster(count):
    return {booster: count for booster in BOOSTERS}


def _single_booster(offer_id, booster):
    name, description, icon, *_ = BOOSTERS[booster]
    return Offer(offer_id, name, description, icon, coins(BOOSTER_PRICE), {booster: 1}, label="x1")


# catalog id: (title, tile template, offers)
SETS = {
    298: ("Fuel", "ShopItem", [
        Offer(3501, "Fuel Can", "Enough for three more battles.", "shop_fuel_1", coins(150), {FUEL: 6}, label="6"),
        Offer(3502, "Fuel Drum", "A full tank, no questions asked.", "shop_fuel_2", cash(8), {FUEL: 20}, label="20"),
        Offer(3503, "Fuel Depot", "Kindly put that pipe out.", "shop_fuel_3", cash(20), {FUEL: 60}, label="60",
              best_deal=True),
    ]),
    659: ("Booster Bundles", "ShopItemWide", [
        Offer(3511, "Field Kit", "One of every booster.", "shop_boosters_1", coins(800), _every_booster(1),
              label="4 boosters", discount=20),
        Offer(3512, "War Chest", "Four of every booster.", "shop_boosters_2", cash(60), _every_booster(4),
              label="16 boosters", discount=40, best_deal=True),
    ]),
    287: ("Crates", "ShopItem", [
        Offer(293, "Military Crate", "Whatever fell off the supply truck.", "crate_military", coins(500),
              crate=MILITARY_CRATE),
        Offer(534, "Booster Crate", "Three boosters and a surprise.", "crate_booster", cash(20), crate=BOOSTER_CRATE),
        Offer(283, "Legendary Crate", "Addressed to the general. He will never know.", "crate_legendary", cash(45),
              crate=LEGENDARY_CRATE),
    ]),
    286: ("Coins", "ShopItem", [
        Offer(3521, "Back Pay", "Only eleven months late.", "shop_coins_1", cash(10), {COINS: 400}, label="400"),
        Offer(3522, "Mess Fund", "The officers can do without port.", "shop_coins_2", cash(40), {COINS: 1800},
              label="1800"),
        Offer(3523, "Regimental Safe", "The key was under the mat.", "shop_coins_3", cash(100), {COINS: 5000},
              label="5000", best_deal=True),
    ]),
    664: ("Single Boosters", "ShopItem", [_single_booster(3531 + index, booster) for index, booster in enumerate(BOOSTERS)]),
}

# id: (name, sprite, always, picks, candidates). A pick pays between half its amount and all of it.
# Under "always", the attack booster stands for that many different boosters.
CRATES = {
    MILITARY_CRATE: ("Military Crate", "crate_military", {COINS: 150}, 2,
                     {FUEL: 6, CASH: 4, PRODUCTION_BOOSTER: 1, ATTACK_BOOSTER: 1}),
    LEGENDARY_CRATE: ("Legendary Crate", "crate_legendary", {COINS: 900, FUEL: 10}, 3,
                      {CASH: 16, **_every_booster(2)}),
    BOOSTER_CRATE: ("Booster Crate", "crate_booster", {ATTACK_BOOSTER: 3}, 1,
                    {REINFORCEMENT_BOOSTER: 2, FUEL: 8, COINS: 240}),
}

# The eight slots in order; an item can fill only one.
LUCKY_WHEEL = 689
WHEEL_PRIZES = {COINS: 600, FUEL: 4, ATTACK_BOOSTER: 1, XP: 15, SHIELD_BOOSTER: 1, CASH: 6, PRODUCTION_BOOSTER: 1,
                REINFORCEMENT_BOOSTER: 1}

# day: (rewards, crates). Only the first round of the calendar has the last day, which also hires the bomber.
CALENDAR = {
    1: ({COINS: 100}, {}),
    2: ({COINS: 180}, {}),
    3: ({}, {MILITARY_CRATE: 1}),
    4: ({CASH: 10}, {}),
    5: ({FUEL: 15}, {}),
    6: ({COINS: 400}, {}),
    7: ({}, {LEGENDARY_CRATE: 1}),
    10: ({CASH: 20}, {}),
}

# (id, name, rewards, seconds between claims)
TIMED_REWARD = (197, "Rations", {COINS: 50, FUEL: 2}, 4 * 3600)
