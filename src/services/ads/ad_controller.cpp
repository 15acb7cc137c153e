/*
 * Sends a request for a rewarded video to the placeholder window in development and to the
 * mediation otherwise.
 */
#include "services/ads/ad_controller.h"

#include "core/config.h"
#include "engine/platform/log.h"
#include "services/ads/app_open_ads_controller.h"
#include "services/ads/consent_management_system.h"
#include "services/ads/mediation_controller.h"

namespace tarnholt {

void AdController::ShowRewardAd(std::function<void()> callback, const std::string& adSpace) {
    // It stays cleared until the next resume sets it again, so it holds back the app-open ad for
    // one return.
    AppOpenAdsController::canShowAd = false;
    if (__Config::IsDevelopment()) {
        OnShowAdWindowEvent.Raise(std::move(callback));
    } else {
        MediationController::instance->ShowRewardedVideo(std::move(callback), adSpace);
    }
}

void AdController::ShowNonRewardAd(const std::string& adSpace) {
    if (ConsentManagementSystem::CanRequestAds()) Log::Info("No interstitial is shown at: {}", adSpace);
}

}  // namespace tarnholt
