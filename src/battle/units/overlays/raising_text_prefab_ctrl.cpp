#include "battle/units/overlays/raising_text_prefab_ctrl.h"

#include "battle/units/overlays/rising_text_renderer.h"
#include "engine/render/sprite.h"

namespace tarnholt {

namespace {

constexpr float BIG_SCALE = 1.5f;

}  // namespace

void RaisingTextPrefabCtrl::SetData(std::string text, Color color, std::string_view iconName, float seconds) {
    Text->color = color;
    Text->icon = iconName.empty() ? nullptr : SpriteLibrary::instance->Find(iconName);
    Text->Show(std::move(text), seconds);
    Object().scale = {1, 1};
    Invoke(seconds, [this] { Return(); });
}

void RaisingTextPrefabCtrl::SetAsBigger() { Object().scale = {BIG_SCALE, BIG_SCALE}; }

}  // namespace tarnholt
