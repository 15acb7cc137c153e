#pragma once

#include "services/ads/consent_service.h"

namespace tarnholt {

/// Shows a real consent form when "consentRequired" is true in the settings; otherwise its form is over at once.
class ConsentStandIn : public ConsentService {
public:
    void UpdateInformation(const ConsentRequest& request, Callback callback) override;
    void LoadForm(Callback callback) override;
    void ShowForm(Callback callback) override;
    Status GetStatus() const override;
    bool CanRequestAds() const override { return GetStatus() != Status::REQUIRED; }

private:
    void _AnswerNextFrame(Callback callback);
};

}  // namespace tarnholt
