#pragma once

namespace tarnholt {

class Json;
class MultiplayerController;

/// Acts on a received envelope by its action name. What it does not understand, it ignores.
class MultiplayerEventHelperCtrl {
public:
    explicit MultiplayerEventHelperCtrl(MultiplayerController& match) : _match(match) {}

    void OnEventReceived(const Json& evtData);

private:
    void _OnStartGame(const Json& data);
    void _OnRestartGame(const Json& data);
    void _OnRoomAction(const Json& data);
    void _OnSyncData(const Json& data);
    void _OnRoundTrip(const Json& data);
    void _OnRoundTripReply(const Json& data);
    void _OnClientConnected(const Json& data);
    void _OnClientDisconnected(const Json& data);
    void _OnServerConnected(const Json& data);
    void _OnServerDisconnected(const Json& data);

    MultiplayerController& _match;
};

}  // namespace tarnholt
