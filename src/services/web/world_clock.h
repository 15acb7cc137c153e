#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

struct HttpResponse;

/// Asks a world-time service for the time until it gets an answer. With no `worldTimePath` in the settings it asks
/// nobody. Times are seconds since 1970, UTC.
class WorldClock : public Component {
public:
    static inline Handle<WorldClock> instance;

    /// The earliest date until a time was fetched.
    double GetWorldTime() const;

    bool timeFetched = false;
    double timeStamp = 0;
    /// The device's own clock at the fetch.
    double fetchedTime = 0;

private:
    void OnCreate() override;
    void _Fetch(int attempt);
    bool _ReadTime(const HttpResponse& reply);
};

}  // namespace tarnholt
