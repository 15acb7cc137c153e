#pragma once

namespace tarnholt {

class GameObject;
class SceneItemBaseCtrl;

/// The template of every unit: the unit and its five parts on `root`, and containers for its figure and its overlays.
SceneItemBaseCtrl& BuildUnit(GameObject& root);

}  // namespace tarnholt
