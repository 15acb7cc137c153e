#include "versus/local/mc_local_helper_ctrl.h"

namespace tarnholt {

void MC_LocalHelperCtrl::CreateQuickGame(bool asServer) {
    isServer = asServer;
    DestroyQuickGame();
    if (isServer) {
        _serverObject = &_container->AddChild("_ServerController").Add<LocalServerObjectCtrl>();
    } else {
        _clientObject = &_container->AddChild("_ClientController").Add<LocalClientObjectCtrl>();
    }
}

// The handles last to the end of the frame, so an endpoint's farewell still goes out through it.
void MC_LocalHelperCtrl::DestroyQuickGame() {
    if (_serverObject) _serverObject->Object().Destroy();
    if (_clientObject) _clientObject->Object().Destroy();
}

void MC_LocalHelperCtrl::SendMessage(const std::string& message) {
    if (isServer && _serverObject) {
        _serverObject->SendMessage(message);
    } else if (_clientObject) {
        _clientObject->SendMessage(message);
    }
}

}  // namespace tarnholt
