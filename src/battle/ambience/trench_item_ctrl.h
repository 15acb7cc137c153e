#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

/// The prop at a trench point: a trench in the campaign, a roadblock in a boss fight.
class TrenchItemCtrl : public Component {
public:
    GameObject* TrenchContainer = nullptr;
    GameObject* RoadblockContainer = nullptr;

private:
    void OnCreate() override;
};

}  // namespace tarnholt
