#pragma once

#include <string>

#include "versus/local/endpoints.h"

namespace tarnholt {

/// The device's side of a Wi-Fi match: it keeps the one endpoint, as host or as client, and sends through it.
class MC_LocalHelperCtrl {
public:
    static constexpr const char* serverId = "1";
    static constexpr const char* clientId = "2";

    /// The endpoints' objects become children of `container`.
    explicit MC_LocalHelperCtrl(GameObject& container) : _container(&container) {}
    virtual ~MC_LocalHelperCtrl() = default;

    bool isServer = false;

    void CreateQuickGame(bool asServer);
    void DestroyQuickGame();
    virtual void SendMessage(const std::string& message);
    std::string GetOwnId() const { return isServer ? serverId : clientId; }

private:
    Handle<GameObject> _container;
    Handle<LocalServerObjectCtrl> _serverObject;
    Handle<LocalClientObjectCtrl> _clientObject;
};

}  // namespace tarnholt
