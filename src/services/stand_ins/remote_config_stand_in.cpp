/*
 * Settings values pass through two stages before GetBool sees them: Fetch fills _fetched and
 * Activate copies it to _active. SetDefaults and Fetch post their work to the main thread, so they
 * may be called from the dependency callback, which runs on another one.
 */
#include "services/stand_ins/remote_config_stand_in.h"

#include "core/config.h"
#include "services/stand_ins/other_thread.h"

namespace tarnholt {

void RemoteConfigStandIn::CheckDependencies(std::function<void(const std::string&)> callback) {
    CallOnOtherThread([&] { callback(std::string(AVAILABLE)); });
}

void RemoteConfigStandIn::SetDefaults(const std::map<std::string, bool>& defaults) {
    _mainThread.Post(_self, [this, defaults] { _defaults = defaults; });
}

void RemoteConfigStandIn::Fetch(double, std::function<void(const RemoteFetchResult&)> callback) {
    _mainThread.Post(_self, [this, callback = std::move(callback)] {
        _fetched = __Config::Settings()["remoteConfig"];
        callback({.fetchTime = Time::Wall()});
    });
}

bool RemoteConfigStandIn::GetBool(const std::string& key) const {
    // An active value wins, then the default; a key found in neither is false.
    return _active[key].AsBool(_defaults.contains(key) && _defaults.at(key));
}

}  // namespace tarnholt
