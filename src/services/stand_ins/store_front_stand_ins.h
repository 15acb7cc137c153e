#pragma once

#include "services/store_front/review_service.h"
#include "services/store_front/share_service.h"

namespace tarnholt {

/// Shows a card where the store would ask for a review.
class ReviewStandIn : public ReviewService {
public:
    void RequestTicket(std::function<void(std::optional<Ticket>)> callback) override;
    void Launch(const Ticket& ticket, std::function<void()> callback) override;
};

/// Puts the text on the clipboard, and says so in a note that goes away by itself.
class ShareStandIn : public ShareService {
public:
    void Share(const ShareRequest& request) override;

private:
    Sequence _ShowNote();
};

}  // namespace tarnholt
