#include "battle/units/scene_item_ui_helper_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "battle/units/overlays/health_bar_prefab_ctrl.h"
#include "battle/units/overlays/raising_text_prefab_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_render_helper_ctrl.h"
#include "engine/base/random.h"

namespace tarnholt {

namespace {

constexpr float BAR_HEIGHT = 0.45f;
constexpr float BAR_NEAREST_Z = -2;
constexpr float TEXT_HEIGHT = 0.25f;
/// More than this over one unit cannot be read, so further ordinary texts are left out.
constexpr size_t MOST_OVERLAYS = 7;

}  // namespace

void SceneItemUIHelperCtrl::SetParent(SceneItemBaseCtrl& unit) {
    _parent = &unit;
    Init();
}

void SceneItemUIHelperCtrl::Init() {
    // Undoes the mirroring of an enemy.
    UIContainer->scale = {_parent->Facing(), 1};
}

void SceneItemUIHelperCtrl::Unload() {
    for (SceneItemUICtrl* overlay : UIContainer->GetAllInChildren<SceneItemUICtrl>()) overlay->Return();
    _healthBar = nullptr;
}

template <typename Overlay>
Overlay& SceneItemUIHelperCtrl::_Attach(Vec3 position) {
    auto& overlay = static_cast<Overlay&>(*SceneController::instance->GetSceneItemUIByName(Overlay::TEMPLATE_NAME));
    UIContainer->MoveTo(_parent->RenderHelper->OverlayOffset());
    overlay.Object().SetParent(*UIContainer);
    overlay.Object().position = position;
    return overlay;
}

void SceneItemUIHelperCtrl::RefreshHealthBar() {
    if (_parent->isBoss && SceneController::instance->IsBossFight()) return;
    if (_healthBar) return _healthBar->Refresh();

    _healthBar = &_Attach<HealthBarPrefabCtrl>({0, BAR_HEIGHT, Random::Cosmetic().Float(BAR_NEAREST_Z, 0)});
    _healthBar->SetData(*_parent);
}

void SceneItemUIHelperCtrl::ShowRaisingText(std::string text, Color color, std::string_view iconName, float seconds,
                                            bool big) {
    if (!big && UIContainer->Children().size() >= MOST_OVERLAYS) return;
    auto& raisingText = _Attach<RaisingTextPrefabCtrl>({0, TEXT_HEIGHT, 0});
    raisingText.SetData(std::move(text), color, iconName, seconds);
    if (big) raisingText.SetAsBigger();
}

void SceneItemUIHelperCtrl::OnUnitKilled() {
    if (_healthBar) _healthBar->Return();
    _healthBar = nullptr;
}

}  // namespace tarnholt
