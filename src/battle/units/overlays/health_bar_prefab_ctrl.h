#pragma once

#include <span>
#include <string_view>

#include "battle/units/overlays/scene_item_ui_ctrl.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace tarnholt {

class Image;
class SceneItemBaseCtrl;

/// The bar over a wounded unit: green for the player's, red for the enemy's, and longer over a machine. The men of a
/// trench stand close together, so a new bar steps up or down out of the way of the bars already shown.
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

    /// Where the frame is drawn, in the world.
    Rect Bounds() const;
    /// Moves the picture from its place over the unit by the first step that keeps it clear of `shown`.
    void MakeRoom(std::span<const Rect> shown);
    /// The offset of the first of the steps up and down that leaves `bar` clear of every other, with a gap between;
    /// where none does, the one that covers least.
    static Vec2 FindRoom(const Rect& bar, std::span<const Rect> shown);

private:
    void _Shift(Vec2 offset);

    Handle<const SceneItemBaseCtrl> _parent;
};

}  // namespace tarnholt
