"""The vocabulary of the definitions document: items, pair lists, and its one-item-a-line text."""

import json
import re


def item(item_id, name, **sections):
    """One item. Keys whose value is None are left out, and so are sections that end up empty."""
    data = {}
    for section, values in sections.items():
        # The game reads flags as numbers: a JSON true would read as false.
        kept = {key: int(value) if isinstance(value, bool) else value
                for key, value in values.items() if value is not None}
        if kept:
            data[section] = kept
    return {"id": item_id, "name": name, "data": data}


def pairs(table):
    """A pair list, [{"148": 50}, ...], in the table's order; None for an empty table."""
    return [{str(key): value} for key, value in table.items()] if table else None


def pair(price):
    """A single pair, {"148": 50}, from (id, amount)."""
    return {str(price[0]): price[1]} if price else None


def link(item_id):
    return {str(item_id): 0} if item_id else None


def catalog(catalog_id, title, member_ids):
    positions = {member: position for position, member in enumerate(member_ids)}
    return item(catalog_id, constant_name(title), C={"n": title, "il": pairs(positions)})


def constant_name(text):
    return re.sub(r"[^A-Z0-9]+", "_", text.upper()).strip("_")


def render(groups):
    """The text of a document whose groups, given as {name: items}, all stand directly under ROOT."""
    blocks = []
    for name, items in groups.items():
        lines = ",\n".join("    " + json.dumps(entry, separators=(",", ":")) for entry in items)
        blocks.append(f'  {{"{name}": {{"subgroups": [], "items": [\n{lines}\n  ]}}}}')
    return '{"groups": [{"ROOT": {"items": [], "subgroups": [\n' + ",\n".join(blocks) + "\n]}}]}\n"
