#pragma once

#include <functional>
#include <map>
#include <string>

#include "services/outside_service.h"

namespace tarnholt {

struct RemoteFetchResult {
    enum class Outcome { COMPLETED, FAILED, CANCELED };
    enum class Status { SUCCESS, PENDING, THROTTLED, ERROR };

    /// How this call ended, and what the service says of its last fetch.
    Outcome outcome = Outcome::COMPLETED;
    Status status = Status::SUCCESS;
    /// Wall-clock times.
    double fetchTime = 0;
    double throttledUntil = 0;
};

/// The platform's service set, and the remote configuration that is part of it.
class RemoteConfigService : public OutsideService<RemoteConfigService> {
public:
    static constexpr std::string_view AVAILABLE = "available";

    /// Checks and, where possible, mends what the service set needs. Answers on a worker thread.
    virtual void CheckDependencies(std::function<void(const std::string& status)> callback) = 0;
    /// Any thread may call these two. The fetch completes on the main thread.
    virtual void SetDefaults(const std::map<std::string, bool>& defaults) = 0;
    virtual void Fetch(double cacheSeconds, std::function<void(const RemoteFetchResult&)> callback) = 0;
    /// Asks for the fetched values to replace those in use.
    virtual void Activate() = 0;
    virtual bool GetBool(const std::string& key) const = 0;
};

}  // namespace tarnholt
