#pragma once

#include <string_view>

#include "battle/units/overlays/scene_item_ui_ctrl.h"
#include "engine/base/color.h"

namespace tarnholt {

class Image;
class SceneItemBaseCtrl;

/// The bar over a wounded unit: green for the player's, red for the enemy's, and longer over a machine.
class HealthBarPrefabCtrl : public SceneItemUICtrl {
public:
    static constexpr std::string_view TEMPLATE_NAME = "HealthBarPrefab";
    static constexpr Color userColor = Color::Hex(0x9be04e);
    static constexpr Color enemyColor = Color::Hex(0xff6a45);

    Image* Frame = nullptr;
    Image* Filler = nullptr;
    float fillerFullWidth = 0;

    void SetData(const SceneItemBaseCtrl& unit);
    void Refresh();

private:
    Handle<const SceneItemBaseCtrl> _parent;
};

}  // namespace tarnholt
