#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/outside_service.h"

namespace tarnholt {

/// The store's in-app review flow.
class ReviewService : public OutsideService<ReviewService> {
public:
    using Ticket = std::string;

    /// Answers with nothing on an error.
    virtual void RequestTicket(std::function<void(std::optional<Ticket>)> callback) = 0;
    /// Answers when the flow has ended, whatever the player did.
    virtual void Launch(const Ticket& ticket, std::function<void()> callback) = 0;
};

}  // namespace tarnholt
