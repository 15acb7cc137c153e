#pragma once

#include <string>

namespace tarnholt {
class ItemReader;
}

namespace tarnholt::Data {

/// The names of the artwork of a scene item or a boss.
struct RenderData {
    /// The skeletal figure; empty when there is none.
    std::string armaturePrefabName;
    /// The sprite-sheet figure; empty when there is none.
    std::string prefabSpriteName;
    bool showShadow = false;
    std::string thumbName;
    std::string avatar;
    bool randomizePosition = false;
    bool invisibleOnOutOfScreen = false;

    void SetData(const ItemReader& item);
};

}  // namespace tarnholt::Data
