#pragma once

#include <atomic>
#include <string>

#include "engine/scene/component.h"

namespace tarnholt {

class RemoteConfigService;
struct RemoteFetchResult;

/// Starts the platform's service set, turns analytics collection on and fetches the switch that allows app-open ads.
class RemoteConfigFetcher : public Component {
public:
    static constexpr const char* AppopenRemoteString = "RDK731_AppOpen";
    static inline std::atomic<bool> is_initialized = false;
    /// The last value read.
    static inline bool AppOpen = false;

    RemoteConfigFetcher();

private:
    void OnStart() override;
    /// Runs on the service's worker thread, so it touches nothing of the scene.
    static void iniliaze(RemoteConfigService& service);
    static void _OnFetched(const RemoteFetchResult& result);
};

}  // namespace tarnholt
