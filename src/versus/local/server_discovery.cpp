/*
 * Drops hosts whose time has run out and passes the remaining list to the open lobby. SetAsClient
 * starts a check that runs once a second; it rebuilds the list only if a host was dropped, so a
 * quiet second leaves the lobby untouched.
 */
#include "versus/local/server_discovery.h"

#include "versus/windows/local_game_window_ctrl.h"

namespace tarnholt {

void ServerDiscovery::SetAsClient() {
    _expiryCheck.Stop();
    _expiryCheck = InvokeRepeating(_timeout, _timeout, [this] { _RemoveExpired(); });
}

void ServerDiscovery::_RemoveExpired() {
    // Collected first, because erasing an entry while the loop stands on it would invalidate its
    // iterator.
    std::vector<ConnectionInfo> expired;
    for (const auto& [host, expiry] : connections) {
        if (Time::Now() >= expiry) expired.push_back(host);
    }
    for (const ConnectionInfo& host : expired) {
        connections.erase(host);
        addressToConnectionInfoMap.erase(host.ipAddress);
    }
    if (!expired.empty()) RebuildConnectionList();
}

void ServerDiscovery::RebuildConnectionList() {
    connectionList.emplace();
    for (const auto& [host, expiry] : connections) connectionList->push_back(host);
    if (LocalGameWindowCtrl* lobby = LocalGameWindowCtrl::Opened()) lobby->UpdateConnectionInfos(*connectionList);
}

}  // namespace tarnholt
