#pragma once

namespace tarnholt::Data {

enum class ENVIRONMENT { PRODUCTION, DEVELOPMENT, STAGING };

/// The kind of a fight. Only campaign missions and boss fights exist so far.
enum class MissionType { CAMPAIGN, BOSSES, CHALLENGES };

/// A campaign location; the player's wins are kept for each.
enum class LocationType { LOCATION_1, COLDWAR, INTENSE_WAR, LOCATION_2, LOCATION_3, LOCATION_4 };

/// A unit's behaviour and animation state.
enum class State { ENTRY, IDLE, WALK, ATTACK, SHAKE, DESTROYED };

enum class DIFFICULTY { EASY = -1, MEDIUM, HARD, NIGHTMARE };

/// The colour of the player's truck.
enum class SkinColor { DEFAULT, YELLOW, RED, BLUE };

enum class MultiplayerMode { NONE, LOCAL_WIFI, LOCAL_BLUETOOTH, ONLINE, NPC };

/// A statistic of a unit or a booster, as the menus show it and the battle uses it.
enum class StatType { DAMAGE, HEALTH, RANGE, SPEED, DURATION };

}  // namespace tarnholt::Data
