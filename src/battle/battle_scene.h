#pragma once

namespace tarnholt {

class GameObject;

/// Builds the battle's part of the main scene: the camera, the controllers and the containers of the field. It needs
/// the definitions and the player store. Nothing shows until SceneController::Init.
void AddBattle(GameObject& scene);

}  // namespace tarnholt
