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

}  // namespace Campaign
}  // namespace tarnholt
