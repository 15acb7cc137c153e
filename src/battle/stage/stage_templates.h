#pragma once

#include <string>

namespace tarnholt {

class GameObject;
class StageItemBaseCtrl;

/// The template of every campaign mission whose path is generated.
inline const std::string GENERIC_STAGE = "StageItemBase";

/// Makes a stage from assets/stages/<name>.json. A missing or malformed template is a ContentError.
///
///     "CameraClampLeft": [x, y], "GroundLevel": y       always
///     "path": [{"at": [x, y], "trench": true}, ...]      left to right; left out where the path is generated
///     "CameraClampRight": [x, y]                         with a path
///     "BossPosition": [x, y]                             optional
///     "buildings": [{"buildingId": 115, "at": [x, y], "instantiationTime": 2}, ...]   optional enemy emplacements
StageItemBaseCtrl& AddStage(GameObject& parent, const std::string& name, bool active = true);

}  // namespace tarnholt
