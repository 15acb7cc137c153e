/*
 * Keeps a tappable marker over a crate and pays out courage when it is tapped. SetData ties the
 * marker to its crate and subscribes to camera and crate movement, and both signals lead to the
 * same repositioning. A tap hides the marker, kills the crate, and then adds the bonus to the
 * battle's courage.
 */
#include "ui/hud/money_bonus_item_tap_point_ctrl.h"

#include <algorithm>

#include "battle/camera/camera_controller.h"
#include "battle/controller/scene_controller.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_render_helper_ctrl.h"
#include "battle/units/scene_item_ui_helper_ctrl.h"
#include "core/definitions/items.h"
#include "core/sound/sound_controller.h"
#include "engine/time/tween.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/game_overlay_window_ctrl.h"
#include "ui/theme/controls.h"

namespace tarnholt {

using namespace Theme;

namespace {

/// What a crate pays; from the first one on, it is also the courage from kills that brings the next.
constexpr int BONUS = 25;
/// The marker waits for the parachute, though the crate can be tapped in the air.
constexpr float LANDING_TIME = 0.9f;
constexpr float FADE_IN_TIME = 0.2f;
constexpr float TEXT_TIME = 2;
constexpr float PICKUP_VOLUME = 0.7f;

}  // namespace

MoneyBonusItemTapPointCtrl& MoneyBonusItemTapPointCtrl::Build(GameObject& root) {
    root.Place(Anchor::BOTTOM_LEFT, {}, {84, 110}).pivot = Anchor::CENTER;
    auto& self = root.Add<MoneyBonusItemTapPointCtrl>();
    root.Add<Button>().onClick.Connect(&self, &MoneyBonusItemTapPointCtrl::OnClickThis);
    GameObject& marker = AddImage(root, "Marker", Top(0, 0, 38, 46), "hud/pickup_marker").Object();
    AddImage(marker, "Icon", Top(0, 6, 26, 26), "courage_points_icon");
    MakePulse(marker, 0.14f, 0.8f);
    // Starts invisible; SetData fades it in.
    root.alpha = 0;
    return self;
}

void MoneyBonusItemTapPointCtrl::SetData(SceneItemBaseCtrl& item) {
    _parent = &item;
    // The marker is fully visible 1.1 s after this call: 0.9 s of delay and 0.2 s of fading.
    TweenAlpha(*this, Object(), 1, {.duration = FADE_IN_TIME, .delay = LANDING_TIME});
    CameraController::instance->OnUpdateScenePan.Connect(this, &MoneyBonusItemTapPointCtrl::OnUpdateScenePan);
    item.OnItemMovedEvent.Connect(this, &MoneyBonusItemTapPointCtrl::OnUpdateScenePan);
    // The signals tell only of later movement, so the first position has to be set here.
    OnUpdateScenePan();
}

void MoneyBonusItemTapPointCtrl::OnUpdateScenePan() {
    // The crate may be gone while the signals still arrive; the marker then stays where it was.
    if (_parent) Object().MoveTo(GameOverlayWindowCtrl::instance->WorldToHud(_parent->GetPosition()));
}

void MoneyBonusItemTapPointCtrl::OnClickThis() {
    // A crate that is gone or already destroyed pays nothing, so the bonus cannot be drawn from it
    // by a late tap.
    if (!_parent || _parent->RenderHelper->GetCurrentState() == Data::State::DESTROYED) return;
    Object().SetActive(false);
    _parent->Kill();
    // From the first pickup on, the threshold for the next crate is the same 25 that this one
    // pays.
    Items::instance->moneyBonusThresholdLimit = BONUS;
    _parent->UIHelper->ShowRaisingText(std::to_string(BONUS), UIController::instance->couragePointsColor,
                                       "courage_points_icon", TEXT_TIME, true);

    SceneController& battle = *SceneController::instance;
    const int most = Items::instance->GetResourceItem(Data::ResourceIDs::COURAGE)->max;
    // Courage stops at the resource's maximum: with a maximum of 100, a tap at 90 gives 100 and
    // not 115.
    battle.SetCurrentCouragePoints(std::clamp(battle.currentCouragePoints() + BONUS, 0, most));
    SoundController::instance->PlaySoundEffect("cashbox_pickup", false, PICKUP_VOLUME);
}

}  // namespace tarnholt
