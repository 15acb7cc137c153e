#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/outside_service.h"

namespace tarnholt {

struct ConsentRequest {
    bool isUnderAgeOfConsent = false;
    /// These devices are treated as being in the European Economic Area, wherever they are.
    std::vector<std::string> eeaTestDevices;
};

/// A user-consent service. It stores the player's answer in the preferences, under PURPOSE_CONSENTS_KEY.
class ConsentService : public OutsideService<ConsentService> {
public:
    enum class Status { UNKNOWN, NOT_REQUIRED, REQUIRED, OBTAINED };
    using Callback = std::function<void(const std::optional<std::string>& error)>;

    static constexpr std::string_view PURPOSE_CONSENTS_KEY = "IABTCF_PurposeConsents";

    virtual void UpdateInformation(const ConsentRequest& request, Callback callback) = 0;
    virtual void LoadForm(Callback callback) = 0;
    /// Answers when the form is dismissed.
    virtual void ShowForm(Callback callback) = 0;
    virtual Status GetStatus() const = 0;
    virtual bool CanRequestAds() const = 0;
};

}  // namespace tarnholt
