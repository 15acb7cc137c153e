#pragma once

namespace tarnholt::Data {

/// A price: an amount of one resource. Both numbers are -1 where there is no price.
struct CostData {
    int costType = -1;
    int cost = -1;

    bool Exists() const { return costType != -1; }
    bool operator==(const CostData&) const = default;
};

}  // namespace tarnholt::Data
