"""Chatter, notifications and the cross-promotion card."""

# A line cannot hold a comma.
CHATTER = {
    269: ("Player chatter", [
        "Is it tea time yet?", "Home by Christmas. Which one?", "Mind the puddle!", "I joined for the scenery.",
        "After you. I insist.", "My socks have surrendered.", "Who packed the biscuits?", "Lovely day for it.",
        "That one parted my hair!", "The rats outrank me.", "I was told there'd be horses.", "Keep your helmet on!",
        "Mother said to wrap up warm.", "Same mud. New address.", "For Tarnholt!", "Does this count as overtime?",
    ]),
    271: ("Enemy chatter", [
        "Get off our mud!", "We dug this ourselves!", "Not during lunch!", "They look cross.",
        "Hold the line! Any line!", "I only came to fix the stove.", "Who moved the map?", "Wipe your boots!",
        "The Duchess will hear of this.", "Is that their whole army?", "My helmet is on backwards.",
        "Retreat is a kind of advance.", "Save me some sausage.", "Nobody said they'd shoot back!",
    ]),
}

DAY = 24 * 60

# (title, text, schedule): "absent" and "installed" count minutes; "clock" is (days ahead, hours.minutes).
NOTIFICATIONS = [
    ("Tanks are full", "The truck is fuelled and the driver is getting ideas.", ("absent", 60)),
    ("Post has arrived", "Today's reward is waiting, and the sergeant keeps shaking the parcel.", ("absent", DAY)),
    ("All quiet, Commander", "The men have taught a rat to salute. Please come back.", ("absent", 3 * DAY)),
    ("Missing: one commander", "The enemy has started a vegetable patch in your trench.", ("absent", 7 * DAY)),
    ("Welcome to the front", "Upgraded troops last longer. The riflemen asked us to mention it.", ("installed", 240)),
    ("Evening stand-to", "There is just time to take a trench before supper.", ("clock", 2, 18.30)),
]

# (id, name, description, pictures, link). '^' breaks a line; without a link the main menu hides its button.
OTHER_GAMES = [
    (3801, "Tarnholt Skies", "Tired of mud?^Take the war upstairs.", "item_thumb_fighter,item_thumb_bomber",
     "$otherGameLink"),
]
