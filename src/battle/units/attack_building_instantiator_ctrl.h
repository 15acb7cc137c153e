#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

class SceneItemBaseCtrl;

/// A marker in a stage template that puts up an enemy building where it stands, after a delay.
class AttackBuildingInstantiatorCtrl : public Component {
public:
    static constexpr int NO_BUILDING = -1;

    int buildingId = NO_BUILDING;
    float instantiationTime = 0;

private:
    void OnStart() override;
    void _AddBuilding();

    Handle<SceneItemBaseCtrl> _itemInstance;
};

}  // namespace tarnholt
