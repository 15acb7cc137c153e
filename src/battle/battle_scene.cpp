/*
 * Assembles the battle's object tree: the controllers on one root, the containers they fill as its
 * children, and the camera on a rig of its own.
 */
#include "battle/battle_scene.h"

#include "battle/ai/ai_controller.h"
#include "battle/camera/camera_controller.h"
#include "battle/camera/scale_width_camera.h"
#include "battle/controller/scene_controller.h"
#include "battle/figures/figure_library.h"
#include "battle/tutorial/tutorial_controller.h"
#include "engine/render/camera.h"

namespace tarnholt {

namespace {

// Two levels keep two movements apart: CameraController shakes the rig it sits on and pans the eye
// below, so ending a shake at the origin does not lose the pan. Both controllers share the one
// camera.
void BuildCamera(GameObject& rig) {
    GameObject& eye = rig.AddChild("MainCamera");
    auto& camera = eye.Add<Camera>();
    eye.Add<ScaleWidthCamera>().MainCamera = &camera;
    rig.Add<CameraController>().MainCamera = &camera;
}

void BuildBattle(GameObject& root) {
    auto& controller = root.Add<SceneController>();
    controller.StageItemBGContainer = &root.AddChild("StageItemBGContainer");
    controller.StageContainer = &root.AddChild("StageContainer");
    controller.SceneItemContainer = &root.AddChild("SceneItemContainer");
    controller.ParticlesContainer = &root.AddChild("ParticlesContainer");
    controller.PoolContainer = &root.AddChild("PoolContainer");
    root.Add<FigureLibrary>();
    root.Add<AIController>();
    root.Add<TutorialController>();
    BuildCamera(root.AddChild("CameraRig"));
}

}  // namespace

void AddBattle(GameObject& scene) { scene.Instantiate("Battle", BuildBattle); }

}  // namespace tarnholt
