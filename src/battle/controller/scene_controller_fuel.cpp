#include <algorithm>

#include "battle/controller/battle_resources.h"
#include "battle/controller/scene_controller.h"
#include "core/item_ids.h"
#include "core/store/local_store.h"

namespace tarnholt {

using Data::ResourceIDs::FUEL;

namespace {

constexpr double CLOCK_CHECK_INTERVAL = 0.25;

/// Bought fuel can fill it beyond the maximum.
bool IsTankFull() { return LocalStore::instance->fuelCount() >= Resource(FUEL).max; }

}  // namespace

void SceneController::CheckFuel() {
    _fuelTimer.Stop();
    _fuelTimer = {};
    if (IsTankFull()) return;

    LocalStore& store = *LocalStore::instance;
    const int period = std::max(1, ToInt(Resource(FUEL).productionTime));
    const int elapsed = store.GetFuelProductionTime();
    const int produced = elapsed / period;
    const int carried = elapsed % period;
    if (produced > 0) {
        store.SetFuelCount(AddUpToMax(FUEL, store.fuelCount(), produced));
        if (!IsTankFull()) store.StartFuelProduction(carried);
    }
    if (!IsTankFull()) _fuelTimer = StartSequence(_CheckFuelAt(Time::Wall() + period - carried));
    Screens().RefreshMainMenu();
    store.OnChangeFuelCountEvent.Raise();
}

// Fuel is made by the wall clock, which runs on while the battle is paused or the device sleeps.
Sequence SceneController::_CheckFuelAt(double wallTime) {
    do {
        co_await RealSeconds(CLOCK_CHECK_INTERVAL);
    } while (Time::Wall() < wallTime);
    CheckFuel();
}

void SceneController::StartRefillFuel() {
    if (fuelRefilling() || IsTankFull()) return;
    LocalStore::instance->StartFuelProduction(0);
    CheckFuel();
}

}  // namespace tarnholt
