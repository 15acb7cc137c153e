#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

class UnitsStatsComponentCtrl;

/// The boosters tab of the troops window.
class BoosterContentsCtrl : public Component {
public:
    UnitsStatsComponentCtrl* BoostersStatsComponent = nullptr;
    bool isInited = false;

    void Init();

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine _filling;
};

}  // namespace tarnholt
