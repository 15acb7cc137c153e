#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarnholt {

/// A host on the local network.
struct ConnectionInfo {
    std::string ipAddress;
    int port = 0;
    /// The nickname of its player.
    std::string name;

    // NOLINTNEXTLINE(modernize-use-nullptr): the checker misreads a defaulted comparison
    auto operator<=>(const ConnectionInfo&) const = default;
};

/// The hosts that the Wi-Fi lobby can join. A transport enters those that it hears; this forgets the ones that have
/// fallen silent.
class ServerDiscovery : public Component {
public:
    static inline Handle<ServerDiscovery> instance;

    /// The game time at which each host expires.
    std::map<ConnectionInfo, double> connections;
    std::map<std::string, ConnectionInfo> addressToConnectionInfoMap;
    /// Absent until it is first built.
    std::optional<std::vector<ConnectionInfo>> connectionList;

    /// Only a client looks for expired hosts.
    void SetAsClient();
    void SetAsServer() { _expiryCheck.Stop(); }
    void StopClient() { _expiryCheck.Stop(); }
    /// After a change to `connections`. The open lobby is told.
    void RebuildConnectionList();

private:
    /// Seconds between the checks.
    static constexpr float _timeout = 1;

    void OnCreate() override { instance = this; }
    void _RemoveExpired();

    Routine _expiryCheck;
};

}  // namespace tarnholt
