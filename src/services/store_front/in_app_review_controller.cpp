/*
 * Requests a ticket and launches the review flow with it, holding the ticket until the flow ends.
 */
#include "services/store_front/in_app_review_controller.h"

#include "services/store_front/review_service.h"

namespace tarnholt {

void InAppReviewController::ShowRequestReview() {
    // The answer may come after this controller is gone, so the callback checks a handle instead
    // of trusting a bare pointer.
    ReviewService::instance->RequestTicket([self = Handle(this)](const std::optional<ReviewService::Ticket>& ticket) {
        if (self && ticket) self->_Launch(*ticket);
    });
}

void InAppReviewController::_Launch(const std::string& ticket) {
    // A ticket that arrives during a running flow is dropped.
    if (_playReviewInfo) return;
    // Set before Launch, because a callback run from within it would otherwise reset too early and
    // leave the flow marked as running.
    _playReviewInfo = ticket;
    ReviewService::instance->Launch(ticket, [self = Handle(this)] {
        if (self) self->_playReviewInfo.reset();
    });
}

}  // namespace tarnholt
