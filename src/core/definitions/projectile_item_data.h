#pragma once

#include <string>

namespace tarnholt {
class ItemReader;
}

namespace tarnholt::Data {

struct ProjectileItemData {
    int itemId = 0;
    std::string prefabName;
    /// The height of the flight arc.
    float height = 0;
    float speed = 0;
    /// Seconds before it is fired.
    float entryTime = 0;
    bool alignWithDirection = false;
    /// The sound of the hit.
    std::string attackSound;

    void SetData(const ItemReader& item);
};

}  // namespace tarnholt::Data
