#include "battle/units/overlays/raising_text_prefab_ctrl.h"

#include "battle/units/overlays/rising_text_renderer.h"
#include "engine/render/sprite.h"

namespace tarnholt {

namespace {

constexpr float BIG_SCALE = 1.5f;
/// An ordinary text fades within this share of its time, or the numbers of a firefight would bury the men.
constexpr float ORDINARY_SHARE = 0.4f;

}  // namespace

void RaisingTextPrefabCtrl::SetData(std::string text, Color color, std::string_view iconName, float seconds) {
    _seconds = seconds;
    Text->color = color;
    Text->icon = iconName.empty() ? nullptr : SpriteLibrary::instance->Find(iconName);
    Text->Show(std::move(text));
    Object().scale = {1, 1};
    _ShowFor(seconds * ORDINARY_SHARE);
}

void RaisingTextPrefabCtrl::SetAsBigger() {
    Object().scale = {BIG_SCALE, BIG_SCALE};
    _ShowFor(_seconds);
}

void RaisingTextPrefabCtrl::ChangeText(std::string text) { Text->Change(std::move(text)); }

void RaisingTextPrefabCtrl::_ShowFor(float seconds) {
    Text->seconds = seconds;
    StopAllSequences();
    Invoke(seconds, [this] { Return(); });
}

}  // namespace tarnholt
