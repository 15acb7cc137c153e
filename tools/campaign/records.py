"""Turns the tables of the economy, the shop and the texts into their records."""

from document import catalog, constant_name, item, pair, pairs
from ids import *
from model import coins
from scaling import least_paid, written_amount, written_rank
from tables import campaign, economy, progression, shop, texts

SECONDS_PER_DAY = 86400


def resources():
    return [item(resource, constant_name(name),
                 C={"n": name, "spn": icon, "inc": start, "mx": cap, "pr": 1 if period else None, "pdt": period})
            for resource, (name, icon, start, cap, period) in economy.RESOURCES.items()]


def game_configs(mission_count, unit_caps):
    values = {name: {"v": value} for name, value in economy.GAME_CONFIGS.items()}
    values |= {"MISSIONS_COUNT": {"v": mission_count}, "MAX_UNITS_COUNTS": {"uc": pairs(unit_caps)}}
    return [item(GAME_CONFIG_BASE + number, name, C=value) for number, (name, value) in enumerate(values.items(), 1)]


def ranks():
    def xp_after(last):
        return sum(least_paid(mission, campaign.XP_PAY(mission)) for mission in range(1, last + 1))

    return [item(RANK_BASE + rank, f"RANK_{rank}", C={"rxp": xp_after(mission)})
            for rank, mission in enumerate([0] + progression.RANK_MISSIONS, 1)]


def unit_levels():
    reward = pairs({XP: written_amount(progression.XP_PER_UPGRADE)})
    return [item(UNIT_LEVEL_BASE + level, f"LEVEL_{level}",
                 C={"c": pair(coins(price)), "ur": written_rank(rank), "r": reward})
            for level, (price, rank) in enumerate(progression.UNIT_LEVELS, 1)]


def boosters():
    return [item(booster, constant_name(name),
                 C={"n": name, "dsc": description, "spn": icon, "c": pair(coins(economy.BOOSTER_PRICE)),
                    "d": shortest, "dmx": longest})
            for booster, (name, description, icon, shortest, longest) in economy.BOOSTERS.items()]


def booster_levels(booster):
    return [item(BOOSTER_LEVEL_BASES[booster] + level, f"LEVEL_{level}", C={"c": pair(coins(price))})
            for level, price in enumerate(economy.BOOSTER_LEVELS, 1)]


def _offer(offer, template):
    name = constant_name(offer.name)
    return item(offer.id, "OFFER_" + name,
                C={"n": offer.name, "dsc": offer.description, "ctrt": offer.label, "spn": offer.sprite, "pn": template,
                   "c": pair(offer.price), "disc": offer.discount, "ibd": offer.best_deal or None,
                   "r": pairs(offer.rewards), "lri": pairs({offer.crate: 1}) if offer.crate else None},
                AN={"aen": "buy_" + name.lower()})


def offers():
    return [_offer(offer, template) for _, template, members in shop.SETS.values() for offer in members]


def crates():
    return [item(crate, constant_name(name), C={"spn": sprite, "grnt": pairs(always), "nri": picks, "rnd": pairs(pool)})
            for crate, (name, sprite, always, picks, pool) in shop.CRATES.items()]


def wheels():
    return [item(shop.LUCKY_WHEEL, "LUCKY_SPIN", C={"r": pairs(shop.WHEEL_PRIZES)})]


def daily_rewards():
    days = [item(CALENDAR_BASE + day, f"DAY_{day}",
                 C={"n": str(day), "t": SECONDS_PER_DAY, "r": pairs(rewards), "g": pairs(gifts),
                    "lri": pairs({BOMBER_UNLOCK: 1}) if day == max(shop.CALENDAR) else None})
            for day, (rewards, gifts) in shop.CALENDAR.items()]
    timed_id, name, rewards, period = shop.TIMED_REWARD
    return days + [item(timed_id, constant_name(name), C={"n": name, "t": period, "r": pairs(rewards)})]


def achievements():
    return [item(BOMBER_UNLOCK, "BOMBER_UNLOCK", C={"n": "Bomber", "lri": pairs({BOMBER: 1})})]


def dialogues():
    return [item(set_id, constant_name(name), C={"dsc": ",".join(lines)})
            for set_id, (name, lines) in texts.CHATTER.items()]


def _schedule(kind, *when):
    if kind == "clock":
        return {"dy": when[0], "t": when[1]}
    return {{"absent": "iln", "installed": "itfi"}[kind]: True, "t": when[0]}


def notifications():
    return [item(NOTIFICATION_BASE + number, constant_name(title), C={"n": title, "dsc": text, **_schedule(*schedule)},
                 AN={"aen": "notification_" + constant_name(title).lower()})
            for number, (title, text, schedule) in enumerate(texts.NOTIFICATIONS, 1)]


def other_games():
    return [item(game, constant_name(name), C={"n": name, "dsc": description, "th": pictures, "gpl": address})
            for game, name, description, pictures, address in texts.OTHER_GAMES]


def catalogs():
    shop_sets = [catalog(set_id, title, [offer.id for offer in members])
                 for set_id, (title, _, members) in shop.SETS.items()]
    return shop_sets + [catalog(BOOSTER_CATALOG, "Booster Packs", economy.BOOSTERS),
                        catalog(CALENDAR_CATALOG, "Calendar", [CALENDAR_BASE + day for day in shop.CALENDAR]),
                        catalog(OTHER_GAMES_CATALOG, "Other Games", [game[0] for game in texts.OTHER_GAMES])]
