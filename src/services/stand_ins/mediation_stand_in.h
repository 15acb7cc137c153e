#pragma once

#include <map>

#include "services/ads/mediation_service.h"

namespace tarnholt {

/// Plays a countdown card in place of each full-screen ad. A rewarded one pays when it has run out; skipping it
/// forfeits the reward. With "adsAvailable" false in the settings, nothing ever loads.
class MediationStandIn : public MediationService {
public:
    static constexpr float VIDEO_SECONDS = 3;

    void Start(const MediationSettings& settings, std::function<void(bool)> callback) override;
    void Load(AdFormat format, const std::string& placementId) override;
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format, const std::string& adSpace) override;
    void Hide(AdFormat) override {}
    void ShowDebugSuite() override;

private:
    struct Placement {
        std::string id;
        bool isReady = false;
    };

    void _OpenCard(AdFormat format);
    void _OnCardClosed(AdFormat format, bool wasWatched);
    void _Report(AdFormat format, AdEvent::Type type, std::string error = {});

    std::map<AdFormat, Placement> _placements;
    bool _isTestMode = false;
};

}  // namespace tarnholt
