#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace tarnholt {

/// Runs the store's review flow when the rate prompt asks for it.
class InAppReviewController : public Component {
public:
    static inline Handle<InAppReviewController> instance;

    InAppReviewController() { instance = this; }

    /// Ends silently when the store gives no ticket.
    void ShowRequestReview();

private:
    void _Launch(const std::string& ticket);

    /// The ticket of the running flow.
    std::optional<std::string> _playReviewInfo;
};

}  // namespace tarnholt
