#pragma once

#include "support/ui_test.h"
#include "versus/match/multiplayer_controller.h"
#include "versus/versus_scene.h"

namespace tarnholt {

/// A UiTest with the versus mode, whose player is called Edwin.
class VersusTest : public UiTest {
protected:
    void OnSceneBuilt() override {
        store->SetNickname("Edwin");
        UiTest::OnSceneBuilt();
        AddVersus(Root());
    }

    static MultiplayerController& Match() { return *MultiplayerController::instance; }
    static void Receive(std::string_view text) { Match().OnEventReceived(Json::Parse(text)); }

    /// Opens the Wi-Fi lobby; from then on `sent` gets every text that is handed to the transport.
    void OpenLobby() {
        Windows().FindOpenWindow("MainMenuWindow")->Close();
        Ui().ShowLocalGameWindow();
        Match().localHelper = std::make_unique<Wiretap>(Match().Object(), sent);
        Settle();
    }

    /// Hosts a Wi-Fi match against Otto, switches the battle's versus branches on, and waits for it to begin.
    void HostBattle() {
        OpenLobby();
        Click("HostButton");
        Receive(R"({"actionName": "clientConnected", "data": {"name": "Otto"}})");
        Click("JoinLobbyActionButton");
        Battle().isOnMultiplayerMode = true;
        Wait(2.5);
    }

    std::vector<std::string> sent;

private:
    struct Wiretap : MC_LocalHelperCtrl {
        Wiretap(GameObject& container, std::vector<std::string>& log) : MC_LocalHelperCtrl(container), texts(log) {}
        void SendMessage(const std::string& message) override { texts.push_back(message); }

        std::vector<std::string>& texts;
    };
};

}  // namespace tarnholt
