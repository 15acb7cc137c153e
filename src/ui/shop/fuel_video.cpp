/*
 * Pays fuel from the callback given to the ad controller.
 */
#include "ui/shop/fuel_video.h"

#include "core/store/local_store.h"
#include "engine/base/numbers.h"
#include "services/ads/ad_controller.h"

namespace tarnholt {

void ShowFuelVideo(const std::string& adSpace, std::function<void()> onPaid) {
    const auto pay = [onPaid = std::move(onPaid)] {
        LocalStore& store = *LocalStore::instance;
        // The sum stops at the int limit, and is stored before onPaid runs, so the caller sees the
        // new count.
        store.SetFuelCount(SaturatingAdd(store.fuelCount(), FUEL_PER_VIDEO));
        onPaid();
    };
    AdController::instance->ShowRewardAd(pay, adSpace);
}

}  // namespace tarnholt
