/*
 * Runs the ad service for the game: start it, load its placements, show a rewarded video and pay
 * out its reward. OnStart attaches the event and reward handlers first and then starts the
 * service, whose answer leads to the loading. A video's callback waits in OnRewardEarned until the
 * service's reward notice, passed through the main-thread queue, reaches _PayReward.
 */
#include "services/ads/mediation_controller.h"

#include "core/config.h"
#include "engine/platform/log.h"
#include "engine/platform/main_thread.h"
#include "engine/platform/platform.h"
#include "services/ads/consent_management_system.h"
#include "services/ads/mediation_service.h"
#include "services/lasting.h"

namespace tarnholt {
namespace {

constexpr const char* APP_KEY = "adAppKey";
constexpr const char* BANNER_PLACEMENT_ID = "adBannerPlacementId";
constexpr const char* IS_PLACEMENT_ID = "adInterstitialPlacementId";
constexpr const char* RW_PLACEMENT_ID = "adRewardedPlacementId";

void LogAdEvent(const AdEvent& event) {
    // Both tables are indexed by enum value, so their order must follow AdFormat and
    // AdEvent::Type.
    constexpr const char* FORMATS[] = {"Banner", "Interstitial", "Rewarded"};
    constexpr const char* TYPES[] = {"loaded", "impression", "clicked", "showed", "failed to show", "dismissed"};
    // Has to come before the lookup: APP_OPEN has the value 3, and FORMATS ends at index 2.
    if (event.format == AdFormat::APP_OPEN) return;

    const std::string line = fmt::format("{} {}! placementId: {}", FORMATS[static_cast<int>(event.format)],
                                         TYPES[static_cast<int>(event.type)], event.placementId);
    if (event.type == AdEvent::Type::FAILED_TO_SHOW) {
        Log::Error("{}, error: {}", line, event.error);
    } else {
        Log::Info("{}", line);
    }
}

}  // namespace

// The windows may call it while the consent step still holds its object back.
MediationController::MediationController() {
    // Fills only an empty handle, so a second controller does not displace the first.
    if (!instance) instance = this;
}

void MediationController::OnCreate() {
    if (BecomeLastingInstance(*this)) return;
    SetEnabled(false);
    Object().Destroy();
}

void MediationController::OnStart() {
    // The callbacks hold this handle and test it, because an answer may come after the controller
    // has gone.
    const Handle<MediationController> self = this;
    MediationService& service = *MediationService::instance;
    service.OnAdEvent.Connect(this, LogAdEvent);
    // The poster is fetched here, so the service's thread needs only to post. The id is copied
    // into the posted call, and `self` is tested when that call runs, not when it is queued.
    service.onRewardEarned = [self, mainThread = MainThreadQueue::instance->GetPoster()](const std::string& id) {
        mainThread.Post([self, id] {
            if (self) self->_PayReward(id);
        });
    };

    const MediationSettings settings{.appKey = __Config::Setting(APP_KEY),
                                     .userId = Platform::instance->DeviceId(),
                                     .testMode = __Config::IsDevelopment(),
                                     .verboseLogging = __Config::IsDevelopment()};
    service.Start(settings, [self](bool success) {
        if (self) self->_OnServiceStarted(success);
    });
}

void MediationController::_OnServiceStarted(bool success) {
    if (!success) return Log::Error("The ad mediation service failed to start");

    MediationService::instance->Load(AdFormat::BANNER, __Config::Setting(BANNER_PLACEMENT_ID));
    MediationService::instance->Load(AdFormat::INTERSTITIAL, __Config::Setting(IS_PLACEMENT_ID));
    MediationService::instance->Load(AdFormat::REWARDED, __Config::Setting(RW_PLACEMENT_ID));
    // Says that the service has started and the loads were requested, not that an ad is ready.
    _hasInitialized = true;
}

bool MediationController::IsRewardedAdReady() const { return MediationService::instance->IsReady(AdFormat::REWARDED); }

void MediationController::ShowRewardedVideo(std::function<void()> onRewardEarned, const std::string& adSpace) {
    // Tested before the callback is stored, so a refused request leaves an earlier video's
    // callback in place. The refused callback is dropped without being called.
    if (!IsRewardedAdReady()) return;
    // Stored before Show, so that it is in place whenever the reward notice comes.
    OnRewardEarned = std::move(onRewardEarned);
    MediationService::instance->Show(AdFormat::REWARDED, adSpace);
}

// The exchange empties the slot, so a second notice for the same video pays nothing and is only
// logged.
void MediationController::_PayReward(const std::string& placementId) {
    // Taken out first, so that a callback which asks for another video keeps that one's reward.
    if (const auto pay = std::exchange(OnRewardEarned, nullptr)) pay();
    Log::Info("Reward earned! placementId: {}", placementId);
}

void MediationController::ShowBannerAd(const std::string& adSpace) {
    if (ConsentManagementSystem::CanRequestAds()) Log::Info("No banner is shown at: {}", adSpace);
}

void MediationController::HideBannerAd() { MediationService::instance->Hide(AdFormat::BANNER); }
void MediationController::ShowDebugSuite() { MediationService::instance->ShowDebugSuite(); }

}  // namespace tarnholt
