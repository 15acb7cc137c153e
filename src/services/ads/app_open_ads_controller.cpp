/*
 * Waits in FixedUpdate for the remote switch and the mediation, then loads an app-open ad once.
 * The ad's events drive the cold-start showing and isshowingad, while pause and resume decide
 * together whether a return to the app shows one.
 */
#include "services/ads/app_open_ads_controller.h"

#include "core/config.h"
#include "core/startup/main.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "services/ads/mediation_controller.h"
#include "services/ads/mediation_service.h"
#include "services/lasting.h"

namespace tarnholt {
namespace {

constexpr const char* AppOPenId = "adAppOpenPlacementId";

// True in every scene except MAIN_SCENE.
bool IsFirstSceneActive() { return SceneManager::instance->ActiveName() != Main::MAIN_SCENE; }
void ShowAd() { MediationService::instance->Show(AdFormat::APP_OPEN, {}); }

}  // namespace

// Not in OnCreate: the consent step may hold this object back until after the flags were set.
AppOpenAdsController::AppOpenAdsController() {
    // The flags are static and outlive the component, so a new one has to reset them.
    isMainMenuLoaded = false;
    canShowAd = true;
}

void AppOpenAdsController::OnCreate() {
    intance = this;
    SceneManager::instance->KeepAcrossScenes(Object());
    Platform::instance->OnPauseChanged.Connect(this, [this](bool paused) { paused ? _OnPause() : _OnResume(); });
}

void AppOpenAdsController::FixedUpdate() {
    if (init || !CanShowAdRemote || !MediationController::HasInitialized()) return;
    // Set before connecting, so that the handler is connected and the ad requested only once.
    init = true;
    MediationService::instance->OnAdEvent.Connect(this, &AppOpenAdsController::_OnAdEvent);
    MediationService::instance->Load(AdFormat::APP_OPEN, __Config::Setting(AppOPenId));
    Log::Info("Appopen:OnAppOPenLoad_Called");
}

void AppOpenAdsController::_OnAdEvent(const AdEvent& event) {
    if (event.format != AdFormat::APP_OPEN) return;

    if (event.type == AdEvent::Type::LOADED) {
        Log::Info("Appopen:OnAppOPenLoaded_{}", event.placementId);
        if (!CanShowAdRemote) return;
        isshowingad = true;
        // The exchange yields the old value: the first load shows the ad and sets the flag, and a
        // load that finds it set shows nothing.
        if (!std::exchange(isMainMenuLoaded, true)) ShowAd();
    } else if (event.type == AdEvent::Type::DISMISSED) {
        Log::Info("Appopen:OnAppOpenDismissedEvent_{}", event.placementId);
        if (CanShowAdRemote) isshowingad = false;
    }
}

void AppOpenAdsController::_OnPause() {
    Log::Info("Appopen:paused");
    // Despite its name, the flag is clear only after a pause in the first scene.
    isPauseinSplash = !IsFirstSceneActive();
}

void AppOpenAdsController::_OnResume() {
    Log::Info("Appopen:resumed isshowingad {}, canShowAd {}, isPauseinSplash {}", isshowingad, canShowAd,
              isPauseinSplash);
    // The two scene checks look at different moments: the pause must have come outside MAIN_SCENE,
    // and the resume must find MAIN_SCENE active.
    if (canShowAd && !isshowingad && CanShowAdRemote && !IsFirstSceneActive() && !isPauseinSplash) {
        Log::Info("Appopen:pausecondition_OnAppOPenLoadcalled_");
        ShowAd();
    }
    // Set whatever was decided above, so a cleared flag holds back one return and not the later
    // ones.
    canShowAd = true;
}

void AppOpenNew::OnCreate() { BecomeLastingInstance(*this); }

}  // namespace tarnholt
