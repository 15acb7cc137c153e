/*
 * Moves scenery that takes no part in the battle. A bird gets its start and step from SetData and
 * then advances in Update until it leaves the path; rain is shifted whenever the camera pans.
 */
#include "battle/ambience/ambient_items.h"

#include "battle/camera/camera_controller.h"
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/stage/waypoints_helper_ctrl.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"

namespace tarnholt {
namespace {

constexpr float BIRD_SPREAD = 0.5f;
constexpr float BIRD_LOWEST = 1.9f;
constexpr float BIRD_HIGHEST = 2.5f;

}  // namespace

void BirdItemCtrl::SetData(bool fromRight) {
    const WaypointsHelperCtrl& path = *SceneController::instance->stage->WaypointsHelper;
    Random& random = Random::Cosmetic();
    const Vec3 offset{random.Float(-BIRD_SPREAD, BIRD_SPREAD), random.Float(BIRD_LOWEST, BIRD_HIGHEST), 0};
    const float direction = fromRight ? -1 : 1;

    isFromRight = fromRight;
    Object().SetWorldPosition((fromRight ? path.EndPoint : path.StartPoint) + offset);
    translationVector = {direction * random.Float(speedMin, speedMax), 0, 0};
    // copysign sets the sign and keeps the size, so calling this again with the same direction
    // does not flip the picture back.
    Container->scale.x = std::copysign(Container->scale.x, direction);
}

void BirdItemCtrl::Update() {
    const SceneController* scene = SceneController::instance.Get();
    if (!scene || !scene->stage || scene->isPaused) return;

    // The step is not scaled by time, so it is a distance for each update.
    Object().position += translationVector;
    const WaypointsHelperCtrl& path = *scene->stage->WaypointsHelper;
    const float x = Object().WorldPosition().x;
    // Only the far end is tested, because a bird can start up to 0.5 outside its own end.
    if (isFromRight ? x < path.StartPoint.x : x > path.EndPoint.x) Object().Destroy();
}

void RainItemCtrl::Init() {
    // Taken before the camera's position is added. A second Init would take the shifted position
    // as the base.
    initialPositionX = Object().position.x;
    if (CameraController::instance) {
        CameraController::instance->OnUpdateScenePan.Connect(this, &RainItemCtrl::UpdatePosition);
    }
    // Places the rain at once, without waiting for the first pan.
    UpdatePosition();
}

void RainItemCtrl::UpdatePosition() {
    if (Camera::main) Object().position.x = initialPositionX + Camera::main->Object().WorldPosition().x;
}

}  // namespace tarnholt
