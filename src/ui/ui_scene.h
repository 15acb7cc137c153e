#pragma once

namespace tarnholt {

class GameObject;

/// Builds the menus' part of the main scene: the canvas, the chrome, and the two controllers of the windows. It comes
/// after the services and the battle.
void AddUi(GameObject& scene);

}  // namespace tarnholt
