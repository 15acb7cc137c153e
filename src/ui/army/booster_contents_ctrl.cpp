#include "ui/army/booster_contents_ctrl.h"

#include "ui/army/units_stats_component_ctrl.h"
#include "ui/framework/ui_controller.h"

namespace tarnholt {

void BoosterContentsCtrl::OnEnable() {
    if (!isInited && UIController::instance) Init();
}

void BoosterContentsCtrl::Init() {
    isInited = true;
    _filling.Stop();
    _filling = Invoke(UnitsStatsComponentCtrl::INIT_DELAY,
                      [this] { BoostersStatsComponent->Init(UnitsStatsComponentCtrl::Type::BOOSTERS); });
}

// A tab that is left before it has been filled must be filled the next time.
void BoosterContentsCtrl::OnDisable() { isInited = isInited && BoostersStatsComponent->HasSelection(); }

}  // namespace tarnholt
