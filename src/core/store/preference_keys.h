/*
 * Defines the texts under which the store keeps its values. Single values have a constant, while
 * values that exist once per item, tooltip or location get their key from a PerItem object or a
 * small function. The snapshot in LocalStore::GetUserData uses many of the same texts as JSON
 * field names, so a changed text alters that format too. No two keys may come out equal, or they
 * would share one value.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

/// The keys of the save. They are part of its format: renaming one loses that value for every player.
namespace tarnholt::Keys {

constexpr std::string_view NICKNAME = "nickname";
constexpr std::string_view AVATAR = "avatar";
constexpr std::string_view XP = "xp";
constexpr std::string_view CASH = "cash_count";
constexpr std::string_view COINS = "coin_count";
constexpr std::string_view FUEL = "fuel_count";
constexpr std::string_view FUEL_START = "fuel_production_start_time";
constexpr std::string_view SELECTED_LOCATION = "selected_location";
constexpr std::string_view SOUND_EFFECTS_ON = "is_sound_effects_on";
constexpr std::string_view MUSIC_ON = "is_music_on";
constexpr std::string_view LANGUAGE = "selected_language_index";
constexpr std::string_view BOMBER_UNLOCKED = "bomber_unlocked";
// The constant's name and the stored text can differ, as here; only the name may be changed
// freely.
constexpr std::string_view DECK = "troops";
constexpr std::string_view DECK_SET_UP = "checked_and_updated_for_old_users";
constexpr std::string_view TRUCK = "truck_id";
constexpr std::string_view SKIN = "selected_skin";
constexpr std::string_view DEFEAT_COUNT = "retry_count";
// This and the next key begin like DAILY_REWARD, but cannot meet it, since that prefix is followed
// by a number.
constexpr std::string_view CALENDAR_TIME = "daily_reward_last_collected_time";
constexpr std::string_view CALENDAR_CYCLE = "daily_reward_cycle";
constexpr std::string_view EXTRA_CLAIM_DAY = "DayExtra_";
constexpr std::string_view EXTRA_CLAIM_OFFERED = "CanClamExtra";
constexpr std::string_view PENDING_REWARDS = "pending_rewards";

constexpr std::string_view FACEBOOK_SUBSCRIBED = "facebook_subscribed";
constexpr std::string_view YOUTUBE_SUBSCRIBED = "youtube_subscribed";
constexpr std::string_view INSTAGRAM_SUBSCRIBED = "instagram_subscribed";
// GetUserData loops over this list, so a flag added here also becomes a field of the snapshot.
inline constexpr std::array SOCIAL_FLAGS{FACEBOOK_SUBSCRIBED, YOUTUBE_SUBSCRIBED, INSTAGRAM_SUBSCRIBED};
constexpr std::string_view SHARED_APP = "shared_app";
constexpr std::string_view RATED_APP = "rated_app";
constexpr std::string_view VERSUS_CLICKED = "pvp_button_clicked";
constexpr std::string_view NEW_UNIT_UNLOCKED = "new_unit_unlocked_flag_for_lobby_window";

/// A family of keys with one for each item: ITEM_LEVEL(56) is "item_level_56".
struct PerItem {
    // Only a view, so the text must outlive the object, as a literal does.
    std::string_view prefix;

    std::string operator()(int itemId) const { return std::string(prefix) + std::to_string(itemId); }
};

constexpr PerItem ITEM_LEVEL{"item_level_"};
constexpr PerItem TROOP_HIRED{"troop_hired_"};
constexpr PerItem BOSS_LEVEL{"boss_level_"};
constexpr PerItem BOOSTER_COUNT{"booster_"};
// Booster 7 has its count in "booster_7" and its level in "booster_level_7".
constexpr PerItem BOOSTER_LEVEL{"booster_level_"};
/// A text for a timed reward, a flag for a day of the calendar.
constexpr PerItem DAILY_REWARD{"daily_reward_"};
constexpr PerItem TUTORIAL{"tutorial_"};
constexpr PerItem OTHER_GAME_CLICKED{"other_games_clicked_"};

inline std::string Tooltip(std::string_view tooltip) { return std::string("tutorial_tooltip_").append(tooltip); }
// The name comes first here, so an event called "bomber" would yield the text of BOMBER_UNLOCKED.
inline std::string LocationUnlocked(const std::string& eventName) { return eventName + "_unlocked"; }

}  // namespace tarnholt::Keys
