/*
 * Holds remote flags in two stages, so that newly fetched values stay out of sight until they are
 * activated.
 */
#pragma once

#include "engine/platform/main_thread.h"
#include "engine/storage/json.h"
#include "services/remote/remote_config_service.h"

namespace tarnholt {

/// Fetches its values from the object "remoteConfig" of the settings.
class RemoteConfigStandIn : public RemoteConfigService {
public:
    void CheckDependencies(std::function<void(const std::string&)> callback) override;
    void SetDefaults(const std::map<std::string, bool>& defaults) override;
    void Fetch(double cacheSeconds, std::function<void(const RemoteFetchResult&)> callback) override;
    // Has an effect only once the posted part of Fetch has run; activating earlier leaves GetBool
    // with the defaults.
    void Activate() override { _active = _fetched; }
    bool GetBool(const std::string& key) const override;

private:
    // Taken at construction, so the main thread queue must exist by then. Calls from other threads
    // then use this poster and need not look up the queue.
    const MainThreadPoster _mainThread = MainThreadQueue::instance->GetPoster();
    const Handle<Tracked> _self = this;
    std::map<std::string, bool> _defaults;
    Json _fetched;
    Json _active;
};

}  // namespace tarnholt
