"""Currencies, game-wide numbers and boosters."""

from ids import *

# id: (name, icon, starting amount, cap, seconds to regain one). The starting courage is the enemy's, less 10.
RESOURCES = {
    COINS: ("Coins", "coin_icon", 50, None, None),
    COURAGE: ("COURAGE", "courage_points_icon", 0, 150, 0.25),
    RAGE: ("RAGE", "rage_points_icon", None, 20, None),
    XP: ("Experience", "xp_icon", None, None, None),
    FUEL: ("Fuel", "fuel_icon", 20, 20, 180),
    CASH: ("Cash", "cash_icon", 10, None, None),
}

# What a kill pays the other side, by the victim's price. The courage arrives in supply drops of 25.
COURAGE_BOUNTY_SHARE = 0.25
PRICE_PER_RAGE = 20

# How long the player's fresh troops cannot be hit, so that an enemy at the truck can still be driven off.
DEPLOYMENT_SHIELD = 1.5

GAME_CONFIGS = {
    "MONEY_RESOURCE_BONUS_THRESHOLD_L": 25,
    "MISSION_COST": 2,
    "COURAGE_REWARD_AD_REWARD": 75,
    "SPIN_WHEEL_COST": 200,
    "GET_REWARD_BY_AD_MULTIPLYER": 1,
    "OTHER_GAMES_OPEN_REWARD": 100,
    "RATE_APP_REWARD": 100,
    "SHARE_APP_REWARD": 100,
}

BOOSTER_PRICE = 250

# id: (name, description, icon, seconds at level 0, seconds at level 10), in menu order
BOOSTERS = {
    ATTACK_BOOSTER: ("Double Damage", "The quartermaster finds the good ammunition. Every hit counts twice.",
                     "booster_attack_icon", 12, 32),
    PRODUCTION_BOOSTER: ("Double Courage", "Rum ration! Courage builds twice as fast while it lasts.",
                         "booster_production_icon", 20, 50),
    SHIELD_BOOSTER: ("Shield", "For a few glorious seconds, everything misses. Blow the whistle first.",
                     "booster_shield_icon", 6, 16),
    REINFORCEMENT_BOOSTER: ("Reinforcements", "Headquarters answers the telephone and sends four units, free.",
                            "booster_reinforcement_icon", 20, 20),
}

# Coins for level 1 to 10 of any booster that can be upgraded.
BOOSTER_LEVELS = [150, 250, 400, 600, 850, 1150, 1500, 1900, 2400, 3000]
