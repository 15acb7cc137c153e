#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_render_helper_ctrl.h"
#include "core/store/local_store.h"

namespace tarnholt {

using Data::State;

namespace {

constexpr float TRUCK_DELAY = 2.5f;
constexpr float TRUCK_DRIVE_TIME = 1.5f;
/// The truck stops this far into the path.
constexpr float TRUCK_OFFSET = 0.5f;
constexpr float SHAKE_TIME = 1;

}  // namespace

/// The player's supply truck. It drives in shortly after the stage is built; losing it loses the battle.
Sequence StageItemBaseCtrl::_BringInTruck() {
    co_await Seconds(TRUCK_DELAY);
    const Vec3 stop = WaypointsHelper->StartPoint + Vec3(TRUCK_OFFSET, 0, 0);
    truck = SceneController::instance->AddSceneItem(LocalStore::instance->GetSelectedTruck(), {}, false, stop);
    if (!truck) co_return;
    truck->OnItemKilledEvent.Connect(this, [] { SceneController::instance->Defeated(); });
    truck->RenderHelper->SetState(State::WALK);

    co_await Seconds(TRUCK_DRIVE_TIME);
    _RestTruck();
}

void StageItemBaseCtrl::ShakeTruck() {
    if (!truck || truck->isDestroyed || truck->RenderHelper->GetCurrentState() == State::WALK) return;
    truck->RenderHelper->SetState(State::SHAKE);
    Invoke(SHAKE_TIME, [this] { _RestTruck(); });
}

void StageItemBaseCtrl::_RestTruck() {
    if (truck && !truck->isDestroyed) truck->RenderHelper->SetState(State::IDLE);
}

}  // namespace tarnholt
