#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace tarnholt {

/// Starts the ad-mediation service, keeps its placements loaded and hands a video's reward back on the main thread.
/// It is held back until the consent step has ended, and until then answers that no video is ready.
class MediationController : public Component {
public:
    static inline Handle<MediationController> instance;

    MediationController();

    /// The service has reported a successful start.
    static bool HasInitialized() { return instance && instance->_hasInitialized; }

    bool IsRewardedAdReady() const;
    /// For AdController. Does nothing when no video is ready.
    void ShowRewardedVideo(std::function<void()> onRewardEarned, const std::string& adSpace);
    /// The game shows no banners, so neither has a visible effect.
    void ShowBannerAd(const std::string& adSpace);
    void HideBannerAd();
    /// The service's own debugging screen.
    void ShowDebugSuite();

    /// The callback of the one video in flight.
    std::function<void()> OnRewardEarned;

private:
    void OnCreate() override;
    void OnStart() override;
    void _OnServiceStarted(bool success);
    void _PayReward(const std::string& placementId);

    bool _hasInitialized = false;
};

}  // namespace tarnholt
