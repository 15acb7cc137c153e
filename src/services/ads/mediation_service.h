#pragma once

#include <functional>
#include <string>

#include "engine/base/signal.h"
#include "services/outside_service.h"

namespace tarnholt {

enum class AdFormat { BANNER, INTERSTITIAL, REWARDED, APP_OPEN };

struct AdEvent {
    enum class Type { LOADED, IMPRESSION, CLICKED, SHOWED, FAILED_TO_SHOW, DISMISSED };

    AdFormat format;
    Type type;
    std::string placementId;
    /// Of FAILED_TO_SHOW.
    std::string error;
};

struct MediationSettings {
    std::string appKey;
    std::string userId;
    bool testMode = false;
    bool verboseLogging = false;
};

/// An ad-mediation service. The game has one placement of each format. The service retries failed loads by itself, and
/// loads the next rewarded video after each one.
class MediationService : public OutsideService<MediationService> {
public:
    virtual void Start(const MediationSettings& settings, std::function<void(bool success)> callback) = 0;
    /// A banner is phone-sized and lies at the bottom of the screen.
    virtual void Load(AdFormat format, const std::string& placementId) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format, const std::string& adSpace) = 0;
    virtual void Hide(AdFormat format) = 0;
    virtual void ShowDebugSuite() = 0;

    Signal<const AdEvent&> OnAdEvent;
    /// Set before Start. The service calls it on a thread of its own.
    std::function<void(const std::string& placementId)> onRewardEarned;
};

}  // namespace tarnholt
