#pragma once

#include <array>

#include "core/item_ids.h"

/// The catalogs that the shop shows.
namespace tarnholt::ShopSetIDs {
constexpr int FUEL = 298;
constexpr int BUNDLES = 659;
constexpr int CRATES = 287;
constexpr int COINS = 286;
constexpr int BOOSTERS = 664;
/// In display order.
inline constexpr std::array ALL{FUEL, BUNDLES, CRATES, COINS, BOOSTERS};
}  // namespace tarnholt::ShopSetIDs

namespace tarnholt {

/// An offer whose confirmation lists what its crate may hold.
struct CrateOffer {
    int offerId;
    int crateId;
};

inline constexpr std::array<CrateOffer, 3> CRATE_OFFERS{
    {{283, Data::CrateIDs::LEGENDARY}, {293, Data::CrateIDs::MILITARY}, {534, Data::CrateIDs::BOOSTER}}};

}  // namespace tarnholt
