#pragma once

#include <string>

#include "core/enums.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {

/// What the campaign's windows agree on: which missions are open, and how a battle is paid for and named.
namespace Campaign {

constexpr int MISSIONS_PER_SET = 10;

constexpr int SetOf(int mission) { return (mission - 1) / MISSIONS_PER_SET; }

/// The mission after the last one won, any before it, and the first of its location.
bool IsReachable(int mission, Data::LocationType locationType);
bool IsUnlocked(Data::LocationType locationType);
/// No battle starts while rewards are being collected or a new rank is shown.
bool IsStartBlocked();

ResourceItemOptions FuelPrice();
/// A shortage is reported by the battle controller.
bool PayFuel();

/// The name of the boss in a boss fight, and else the mission's number.
std::string CurrentBattleName();

/// What the troops window has for a beaten player now: units that it can pay to hire, upgrades that its rank and
/// purse allow, both, or nothing.
enum class Reinforcement { NONE, HIRE, UPGRADE, HIRE_AND_UPGRADE };
Reinforcement AvailableReinforcement();
/// The advice after a defeat; none when the troops window has nothing to offer.
std::string DefeatHint(Reinforcement reinforcement);

}  // namespace Campaign
}  // namespace tarnholt
