#pragma once

#include <vector>

// Who gets hit. Wherever the order of units matters it is that of their pool's slots, from the last down, although
// only the units within reach are ever looked at.
namespace tarnholt {

class SceneItemBaseCtrl;
using UnitList = std::vector<SceneItemBaseCtrl*>;

/// The one opponent ahead that the attacker shoots, or null: the kind that it prefers; else somebody who has not been
/// aimed at lately, and who is then marked; else whoever has been left alone longest.
SceneItemBaseCtrl* ChooseTarget(const SceneItemBaseCtrl& attacker, float range);
/// Every opponent ahead that a splash weapon reaches.
UnitList FindSplashTargets(const SceneItemBaseCtrl& attacker, float range);
/// Whether an opponent is that near, on either side.
bool IsOpponentNear(const SceneItemBaseCtrl& unit, float range);

/// Whatever has health within the radius: of one side, or the player's units (these from the first slot up) and then
/// the enemy's.
UnitList FindSideInRadius(bool enemySide, float x, float radius);
UnitList FindAllInRadius(float x, float radius);

}  // namespace tarnholt
