/*
 * Projects points of the battlefield onto the HUD and keeps the drop marker, the reach circle and
 * the trench buttons over them. Places are held in world coordinates and go through WorldToHud
 * again when the view may have moved. The drop marker and the trench buttons are placed when shown
 * and again on a pan, while the circle is placed from LateUpdate as long as it is active. Trench
 * buttons live in a map keyed by trench index, which showing, hiding, placing and listing share.
 * The remaining methods open dialogues, tap points and boss displays on request.
 */
#include <algorithm>

#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "core/definitions/items.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "ui/hud/boss_health_component_ctrl.h"
#include "ui/hud/dialogue_component_ctrl.h"
#include "ui/hud/game_overlay_window_ctrl.h"
#include "ui/hud/money_bonus_item_tap_point_ctrl.h"
#include "ui/hud/trench_action_button_ctrl.h"

namespace tarnholt {

namespace {

constexpr float BOSS_SCOPE_TIME = 4;
/// The target marker lies at most this far below the ground level.
constexpr float TARGET_DEPTH = 0.5f;
constexpr Color ALLOWED{0, 1, 0, 1};
constexpr Color FORBIDDEN{1, 0, 0, 1};

/// The button of a trench that has left the view waits at the edge, and shrinks over this distance.
constexpr float TRENCH_BUTTON_EDGE = 15;
constexpr float TRENCH_BUTTON_SHRINK_DISTANCE = 20;
constexpr float TRENCH_BUTTON_SMALLEST = 0.5f;

}  // namespace

// Goes from world to screen, from screen to canvas, then through the inverse of MiddleContainer's
// transform, so the result is local to that container. The trench buttons sit in a different
// container and can use these coordinates only while both share the same origin and scale.
Vec2 GameOverlayWindowCtrl::WorldToHud(Vec2 world) const {
    return MiddleContainer->LocalToWorld().Inverse().Apply(Canvas::FromScreen(Camera::main->WorldToScreen(world)));
}

void GameOverlayWindowCtrl::OnUpdateScenePan() {
    // Placing the buttons dereferences the stage without a check of its own, so a pan with no
    // stage has to end here.
    if (!SceneController::instance->stage) return;
    _PlaceTrenchActionButtons();
    TargetItem->MoveTo(WorldToHud(_targetItemTargettedPosition));
}

void GameOverlayWindowCtrl::ReadyDragAndDropUnit(int itemId) {
    const Data::SceneItemData* item = Items::instance->GetSceneItemById(itemId);
    // Activating the circle is enough to have it placed, because LateUpdate looks at this flag. An
    // id without a scene item hides the circle, the hint and the target marker together.
    RangeCircle->SetActive(item && item->dragRangeFromFrontUnit);
    DragHint->SetActive(item != nullptr);
    if (!item) TargetItem->SetActive(false);
}

/// The reach moves with the front unit, and in a lesson changes with it.
void GameOverlayWindowCtrl::_PlaceRangeCircle() {
    const SceneController& battle = *SceneController::instance;
    const Data::SceneItemData* item = Items::instance->GetSceneItemById(battle.GetReadyDropUnit());
    if (!item) return;
    const Vec2 center = battle.GetDragRangeCenter();
    // The radius is a world length, so it is measured on the HUD as the gap between two projected
    // points. If the centre lands at x 300 and the rim at 420, the radius is 120 and the circle is
    // 240 across.
    const float radius = WorldToHud(center + Vec2(battle.GetDragRangeRadius(*item), 0)).x - WorldToHud(center).x;
    RangeCircle->MoveTo(WorldToHud(center)).size = Vec2(2 * radius);
}

void GameOverlayWindowCtrl::ShowTargetItem(bool show, Vec3 worldPosition, bool allowed) {
    if (const auto& stage = SceneController::instance->stage) {
        // With the ground at 0, a height of 3 becomes 0 and a height of -2 becomes -0.5. Without a
        // stage the height is used as given.
        worldPosition.y = std::clamp(worldPosition.y, stage->GroundLevel - TARGET_DEPTH, stage->GroundLevel);
    }
    // Kept in world coordinates after the clamp, so that a later pan can project the same spot
    // again.
    _targetItemTargettedPosition = worldPosition;
    TargetItem->MoveTo(WorldToHud(worldPosition)).SetActive(show);
    TargetItemImage->color = allowed ? ALLOWED : FORBIDDEN;
    DragHint->SetActive(false);
}

TrenchActionButtonCtrl* GameOverlayWindowCtrl::GetTrenchActionButton(int trenchIndex) const {
    const auto found = _trenchActionButtons.find(trenchIndex);
    return found == _trenchActionButtons.end() ? nullptr : found->second.Get();
}

GameObject* GameOverlayWindowCtrl::FindTrenchActionButton(int trenchIndex) {
    const TrenchActionButtonCtrl* button = GetTrenchActionButton(trenchIndex);
    return button ? &button->Object() : nullptr;
}

void GameOverlayWindowCtrl::ShowTrenchActionButton(int trenchIndex) {
    const auto& stage = SceneController::instance->stage;
    // An index outside the stage's trenches is ignored, and so is a trench that already has its
    // button, which makes repeated calls harmless.
    if (!stage || trenchIndex < 0 || trenchIndex >= stage->TrenchCount() || GetTrenchActionButton(trenchIndex)) return;
    TrenchActionButtonCtrl& button = TrenchActionButtonsContainer->Instantiate(
        "TrenchActionButton_" + std::to_string(trenchIndex), TrenchActionButtonCtrl::Build);
    _trenchActionButtons[trenchIndex] = &button;
    button.trenchIndex = trenchIndex;
    button.Init();
    // The new button must be in the map by now, since placing walks the map. Without this call it
    // would stay unplaced until the next pan.
    _PlaceTrenchActionButtons();
}

void GameOverlayWindowCtrl::HideTrenchActionButton(int trenchIndex) {
    if (const TrenchActionButtonCtrl* button = GetTrenchActionButton(trenchIndex)) button->Object().Destroy();
    // The entry goes even if its button is already gone. OnMissionLoaded hides the first entry
    // until the map is empty, so a call that left the entry behind would make that loop endless.
    _trenchActionButtons.erase(trenchIndex);
}

void GameOverlayWindowCtrl::OnClickTrenchActionButton(int trenchIndex) {
    SceneController::instance->OpenTrench(trenchIndex);
    HideTrenchActionButton(trenchIndex);
}

void GameOverlayWindowCtrl::_PlaceTrenchActionButtons() {
    const auto& trenches = SceneController::instance->stage->WaypointsHelper->Trenches;
    const float width = TrenchActionButtonsContainer->Size().x;
    for (const auto& [trenchIndex, button] : _trenchActionButtons) {
        const Vec2 point = WorldToHud(trenches[trenchIndex]);
        // Distance to the nearer side edge, negative once the trench is out of view.
        const float inset = std::min(point.x, width - point.x);
        // At an inset of 0 or more the scale is 1. At -5 it is 0.75, and from -10 outwards it
        // stays at 0.5.
        button->SetInnerScale(std::clamp(inset / TRENCH_BUTTON_SHRINK_DISTANCE + 1, TRENCH_BUTTON_SMALLEST, 1.f));
        // Only x is held inside the view. In a container 800 wide, a trench at -40 puts its button
        // at 15 and one at 830 puts it at 785. The clamp needs a width of at least 30, or its
        // bounds would cross.
        button->SetPosition(std::clamp(point.x, TRENCH_BUTTON_EDGE, width - TRENCH_BUTTON_EDGE), point.y);
    }
}

void GameOverlayWindowCtrl::ShowDialogue(SceneItemBaseCtrl& unit) {
    MiddleContainer->Instantiate("DialogueComponent", DialogueComponentCtrl::Build).SetData(unit);
}

// Collects the current objects as plain pointers, whether or not they are active. Trench buttons
// and tap points come and go, so ask for a new list instead of keeping one.
std::vector<const GameObject*> GameOverlayWindowCtrl::Controls() const {
    std::vector<const GameObject*> controls{Bar,
                                            Purse,
                                            BoosterPacksPanel,
                                            CoinResourcePanel,
                                            PauseButton,
                                            SniperUserIndicator,
                                            SniperEnemyIndicator,
                                            DeveloperAids,
                                            &BossHealthComponent->Object(),
                                            CouragePointsByRewardedAdButton};
    for (const auto& part : MultiplayerComponents->Children()) controls.push_back(part.get());
    // A supply crate is tapped where it lies on the field.
    for (const auto& child : MiddleContainer->Children()) {
        if (child->Get<MoneyBonusItemTapPointCtrl>()) controls.push_back(child.get());
    }
    for (const auto& [trenchIndex, button] : _trenchActionButtons) {
        if (!button) continue;
        controls.push_back(&button->Object());
        controls.push_back(button->HoldLabel);
    }
    return controls;
}

Handle<GameObject> GameOverlayWindowCtrl::CreateMoneyBonusItemTapPoint(SceneItemBaseCtrl& item) {
    auto& tapPoint = MiddleContainer->Instantiate("MoneyBonusItemTapPoint", MoneyBonusItemTapPointCtrl::Build);
    tapPoint.SetData(item);
    return &tapPoint.Object();
}

void GameOverlayWindowCtrl::OnTimeout() { TimeoutCatastropheOverlay->SetActive(true); }

void GameOverlayWindowCtrl::SetBoss(SceneItemBaseCtrl& boss) { BossHealthComponent->SetData(&boss); }

void GameOverlayWindowCtrl::RefreshBossHealth() { BossHealthComponent->Refresh(); }

void GameOverlayWindowCtrl::ShowBossScope() {
    ShowBossScope(true);
    // An earlier countdown would otherwise hide the scope too soon. If a second call comes 3
    // seconds after the first, the scope stays until second 7, not second 4.
    bossScopeTimer.Stop();
    bossScopeTimer = Invoke(BOSS_SCOPE_TIME, [this] { ShowBossScope(false); });
}

}  // namespace tarnholt
