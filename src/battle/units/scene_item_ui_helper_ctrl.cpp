/*
 * Puts overlays over a unit: one health bar, made at the first refresh and reused afterwards, and
 * texts that rise. Both pass through _Attach, which gets an overlay from the scene by its template
 * name and hangs it into UIContainer. Plain numbers that come in quick succession are summed in
 * one text, which _runningTotal keeps track of. Unload returns what the container still holds and
 * forgets both references.
 */
#include "battle/units/scene_item_ui_helper_ctrl.h"

#include <charconv>
#include <optional>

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
/// Numbers that follow the first of a run this soon are added to it, rather than rising on top of it.
constexpr double RUNNING_TOTAL_TIME = 0.45;

// The whole text has to be one int: "-12" is read as -12, while "12%", "+5", an empty text and a
// number too large for int give nothing.
std::optional<int> ReadNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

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
    // The returned overlays can be handed to another unit, so neither reference may be used again.
    _healthBar = nullptr;
    _runningTotal = {};
}

template <typename Overlay>
Overlay& SceneItemUIHelperCtrl::_Attach(Vec3 position) {
    // The cast is unchecked: TEMPLATE_NAME must name a template whose controller really is an
    // Overlay.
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
    _healthBar->MakeRoom(_ShownBars());
}

std::vector<Rect> SceneItemUIHelperCtrl::_ShownBars() const {
    std::vector<Rect> shown;
    const SceneController& scene = *SceneController::instance;
    for (const SceneItemPooler* side : {&scene.userUnitsPooler, &scene.enemyUnitsPooler}) {
        for (const SceneItemBaseCtrl* unit : side->LiveUnits()) {
            const HealthBarPrefabCtrl* bar = unit->UIHelper->HealthBar();
            // This unit can be among those visited, and its new bar must not be asked to make room
            // for itself.
            if (bar && bar != _healthBar.Get()) shown.push_back(bar->Bounds());
        }
    }
    return shown;
}

void SceneItemUIHelperCtrl::ShowRaisingText(std::string text, Color color, std::string_view iconName, float seconds,
                                            bool big) {
    const std::optional<int> number = big || !iconName.empty() ? std::nullopt : ReadNumber(text);
    if (number && _AddToRunningTotal(*number, color)) return;
    // Tested after the running total, because adding to a text that is already shown needs no new
    // overlay. The health bar counts too, so beside it six texts fit.
    if (!big && UIContainer->Children().size() >= MOST_OVERLAYS) return;
    auto& raisingText = _Attach<RaisingTextPrefabCtrl>({0, TEXT_HEIGHT, 0});
    raisingText.SetData(std::move(text), color, iconName, seconds);
    if (big) raisingText.SetAsBigger();
    if (number) _runningTotal = {&raisingText, *number, color, Time::Now()};
}

bool SceneItemUIHelperCtrl::_AddToRunningTotal(int number, Color color) {
    RunningTotal& run = _runningTotal;
    // The overlay may have gone back to its pool and on to another unit, so it must still be
    // active and hang in this container. The time of the first number is not renewed: after 12 at
    // 0 s, an 8 at 0.3 s makes 20, but a 5 at 0.5 s starts a new text.
    const bool isRunning = run.text && run.text->Object().IsActiveSelf() &&
                           run.text->Object().Parent() == UIContainer && run.color == color &&
                           Time::Now() - run.since < RUNNING_TOTAL_TIME;
    if (!isRunning) return false;
    run.total = SaturatingAdd(run.total, number);
    run.text->ChangeText(std::to_string(run.total));
    return true;
}

// Takes away the bar alone; texts that are still rising stay until they end or Unload returns
// them. A unit killed by its first hit may have no bar.
void SceneItemUIHelperCtrl::OnUnitKilled() {
    if (_healthBar) _healthBar->Return();
    _healthBar = nullptr;
}

}  // namespace tarnholt
