#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace tarnholt {

class Image;

/// One end of a Wi-Fi match. The game ships without a transport, so the empty operations here and below open no port
/// and send nothing; docs/versus.md says what a transport puts into them.
class LocalEndpoint : public Component {
public:
    /// The message type of an envelope's text.
    static constexpr int16_t messageID = 1000;

    void RegisterHandlers() {}
    void UnRegisterHandlers() {}
    void SendMessage(const std::string& /*message*/) {}
};

/// The host's end. When it goes, it says so to its clients.
class LocalServerObjectCtrl : public LocalEndpoint {
public:
    static inline Handle<LocalServerObjectCtrl> instance;
    static constexpr int maxConnections = 100;

    void CreateServer() {}

private:
    void OnStart() override { instance = this; }
    void OnDestroy() override;
};

/// The joining player's end. When it goes, it says so to the host.
class LocalClientObjectCtrl : public LocalEndpoint {
public:
    static inline Handle<LocalClientObjectCtrl> instance;

    void CreateClient() {}

private:
    void OnStart() override { instance = this; }
    void OnDestroy() override;
};

/// The place of a connection to an online service. It does nothing.
class SocketController : public Component {
public:
    static inline Handle<SocketController> instance;

    Image* SocketConnectionIndicator = nullptr;

private:
    void OnCreate() override { instance = this; }
};

}  // namespace tarnholt
