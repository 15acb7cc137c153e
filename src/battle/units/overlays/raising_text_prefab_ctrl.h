#pragma once

#include <string>
#include <string_view>

#include "battle/units/overlays/scene_item_ui_ctrl.h"
#include "engine/base/color.h"

namespace tarnholt {

class RisingTextRenderer;

/// A text that floats up from a unit, such as a damage number, and returns itself when it has faded.
class RaisingTextPrefabCtrl : public SceneItemUICtrl {
public:
    static constexpr std::string_view TEMPLATE_NAME = "RaisingTextPrefab";

    RisingTextRenderer* Text = nullptr;

    /// An empty or unknown icon name shows no icon.
    void SetData(std::string text, Color color, std::string_view iconName, float seconds);
    void SetAsBigger();
    /// Shows other words in place of the present ones, on the same way up.
    void ChangeText(std::string text);

private:
    void _ShowFor(float seconds);

    float _seconds = 0;
};

}  // namespace tarnholt
