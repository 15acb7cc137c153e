/*
 * Gives numeric item ids compile-time names, in one nested namespace for each group. Nothing here
 * runs or holds state; four of the groups also gather their ids in an array called ALL. The
 * constants are plain ints, so the compiler cannot tell a crate's id from a location's, and only
 * the namespace in front of the name keeps them apart. A number may stand in two groups, as 250
 * does, and then it carries the same name in both.
 */
#pragma once

#include <array>

/// The item ids that the rules refer to. All kinds of item share one id space, and ids travel as plain integers.
namespace tarnholt::Data {

namespace ResourceIDs {
constexpr int COINS = 148;
constexpr int COURAGE = 151;
constexpr int RAGE = 152;
constexpr int XP = 155;
constexpr int FUEL = 257;
constexpr int CASH = 272;
}  // namespace ResourceIDs

namespace SceneItemIDs {
constexpr int SOLDIER = 56;
constexpr int OFFICER = 57;
constexpr int FLAMETHROWER = 60;
constexpr int SNIPER = 58;
constexpr int MACHINEGUNGUY = 59;
constexpr int ARTILLERY_CONTROLLER = 74;
constexpr int BUNKER = 75;
constexpr int SNIPER_TOWER = 90;
constexpr int PARATROOPER = 250;
constexpr int MINE = 251;
constexpr int STROMTROOPER = 255;
constexpr int BAZOOKA = 252;
constexpr int GRANADE = 195;
constexpr int GAS = 66;
constexpr int MASK = 68;
constexpr int USER_ARTILLERY = 76;
constexpr int ARTILLERY = 73;
constexpr int MG_TOWER = 115;
constexpr int AIRCRAFT = 141;
constexpr int GENERATOR = 211;
constexpr int GRANADE_INFANTRY = 264;
constexpr int MONEY_BONUS_ITEM = 153;
constexpr int JEEP = 259;
constexpr int M4_SHERMAN = 263;
constexpr int MARK_V = 295;
constexpr int PILLBOX = 297;
constexpr int SPY_GIRL = 348;
constexpr int TIME_BOMB = 349;
constexpr int COMMANDO = 408;
constexpr int MORTAR_INFANTRY = 410;
constexpr int BOMBER = 411;
constexpr int DOUBLE_FLAMETHROWER = 549;
constexpr int BOSS_GRUNT = 226;
constexpr int MAD_MARKO = 248;
constexpr int MEGA_MAN = 553;
constexpr int KATYUSHA = 552;
constexpr int WHISKEY_JACK = 551;
constexpr int THUNDER_HUNTER = 628;
constexpr int CZECH_HEDGEHOG = 294;
}  // namespace SceneItemIDs

namespace LocationIDs {
// The numbers do not follow the order of LocationType. COLDWAR is 1 in that enum, 448 here and at
// index 2 of ALL, so an enum value is neither an id nor an index into ALL.
constexpr int LOCATION_1 = 445;
constexpr int LOCATION_2 = 446;
constexpr int LOCATION_3 = 450;
constexpr int LOCATION_4 = 627;
constexpr int COLDWAR = 448;
constexpr int INTENSE_WAR = 449;
/// In ascending order.
inline constexpr std::array ALL{LOCATION_1, LOCATION_2, COLDWAR, INTENSE_WAR, LOCATION_3, LOCATION_4};
}  // namespace LocationIDs

namespace AvatarIDs {
// The first eight repeat the numbers of the same names in SceneItemIDs, so a changed id must
// change in both places. TWIN_RIFLE has no counterpart there.
constexpr int SNIPER = 58;
constexpr int OFFICER = 57;
constexpr int SOLDIER = 56;
constexpr int FLAMETHROWER = 60;
constexpr int MACHINEGUNGUY = 59;
constexpr int PARATROOPER = 250;
constexpr int SPY_GIRL = 348;
constexpr int COMMANDO = 408;
constexpr int TWIN_RIFLE = 685;
/// In ascending order.
inline constexpr std::array ALL{SOLDIER,     OFFICER,  SNIPER,   MACHINEGUNGUY, FLAMETHROWER,
                                PARATROOPER, SPY_GIRL, COMMANDO, TWIN_RIFLE};
}  // namespace AvatarIDs

namespace BoosterPackItemIDs {
constexpr int ATTACK_2X = 108;
constexpr int PRODUCTION_2X = 106;
constexpr int SHIELD = 107;
constexpr int REINFORCEMENT = 658;
/// In ascending order.
inline constexpr std::array ALL{PRODUCTION_2X, SHIELD, ATTACK_2X, REINFORCEMENT};
}  // namespace BoosterPackItemIDs

namespace SpinWheelIDs {
constexpr int LUCKY_SPIN = 689;
}  // namespace SpinWheelIDs

namespace CatalogIDs {
constexpr int TROOPS = 159;
constexpr int BOSSES = 223;
constexpr int TRUCKS = 260;
constexpr int ENEMY_UNITS = 265;
constexpr int BOOSTERS = 451;
constexpr int CALENDAR = 544;
constexpr int OTHER_GAMES = 644;
}  // namespace CatalogIDs

namespace CrateIDs {
constexpr int MILITARY = 291;
constexpr int LEGENDARY = 292;
constexpr int BOOSTER = 535;
// The size is deduced from the list, here 3, so an id added above but not here is missed by a loop
// over ALL. `inline` makes it one array for the whole program.
inline constexpr std::array ALL{MILITARY, LEGENDARY, BOOSTER};
}  // namespace CrateIDs

namespace AchievementIDs {
constexpr int BOMBER_UNLOCK = 545;
}  // namespace AchievementIDs

namespace TutorialIDs {
constexpr int INTRO = 112;
constexpr int DRAG_AND_DROP = 117;
constexpr int SWIPE = 118;
// Unrelated to CrateIDs::BOOSTER, which is 535.
constexpr int BOOSTER = 694;
constexpr int UPGRADES = 695;
}  // namespace TutorialIDs

namespace DialogueIDs {
constexpr int PLAYER = 269;
constexpr int ENEMY = 271;
}  // namespace DialogueIDs

}  // namespace tarnholt::Data
