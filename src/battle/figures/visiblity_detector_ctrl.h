#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

class SceneItemBaseCtrl;

/// Watches one edge of a unit's figure, and takes the figure out of the scene while neither edge is in view. A unit has
/// two, on its own object.
class VisiblityDetectorCtrl : public Component {
public:
    VisiblityDetectorCtrl(SceneItemBaseCtrl& unit, bool left) : parent(&unit), isLeft(left) {}

    SceneItemBaseCtrl* parent;
    bool isLeft;

    void Refresh();

private:
    void LateUpdate() override;
    void _SetEdgeVisible(bool visible);
};

}  // namespace tarnholt
