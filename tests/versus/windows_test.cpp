/*
 * Clicks through the lobby, battle and result windows and reads back what they show. Peers are
 * played in two ways: Hear plants hosts in the discovery tables with a time to live, and Receive
 * delivers the messages of an opponent. Hear needs an open lobby, since the discovery is gone once
 * the lobby is left.
 */
#include <gmock/gmock.h>

#include "versus/local/server_discovery.h"
#include "versus_test.h"

namespace tarnholt {
namespace {

using testing::Contains;

class VersusWindowsTest : public VersusTest {
protected:
    // The stored value is the moment of expiry, so `seconds` counts from now in game time. Both
    // tables are filled before the list is rebuilt, so that the new host is in it.
    static void Hear(const std::string& address, const std::string& name, double seconds) {
        const ConnectionInfo host{address, 9999, name};
        ServerDiscovery::instance->connections[host] = Time::Now() + seconds;
        ServerDiscovery::instance->addressToConnectionInfoMap[address] = host;
        ServerDiscovery::instance->RebuildConnectionList();
    }
};

TEST_F(VersusWindowsTest, ProductionOffersTheNoticeOnceAndNoMatch) {
    SetWins(20);
    EXPECT_FALSE(Shown("MultiplayerButton"));
    Click("PVPButton");
    Click("PVPWindow/CloseButton");
    EXPECT_FALSE(Shown("PVPWindow"));
    EXPECT_FALSE(Shown("PVPButton"));
    // Opening the window directly gets around the missing button, and still no match is on offer.
    Ui().ShowMultiplayerWindow();
    EXPECT_FALSE(Shown("NPCButton"));
}

TEST_F(VersusWindowsTest, TheSelectionFollowsItsHostAsOthersExpire) {
    OpenLobby();
    // With no host in the list, none of these clicks may select anyone.
    for (const char* button : {"LeftButton", "RightButton", "JoinButton"}) Click(button);
    EXPECT_EQ(TextOf("PlayerNameText"), "(LOOKING FOR PLAYERS)");

    ServerDiscovery::instance->SetAsClient();
    Hear("10.0.0.1", "Ada", 2);
    Hear("10.0.0.2", "Bert", 60);
    Hear("10.0.0.3", "Cora", 5);
    // Ada is selected first, so a step left wraps round to Cora, and a step right from there wraps
    // back to Ada.
    Click("LeftButton");
    EXPECT_EQ(TextOf("PlayerNameText"), "Cora");
    Click("RightButton");
    EXPECT_EQ(TextOf("PlayerNameText"), "Ada");
    Click("LeftButton");

    // Ada's 2 s are over. Cora moves up from third to second in the list but stays selected.
    Wait(2.5);
    EXPECT_EQ(TextOf("FoundedPlayersCountText"), "FOUND 2 PLAYERS");
    EXPECT_EQ(TextOf("PlayerNameText"), "Cora");
    // 5.5 s have now passed, so Cora's 5 s are over too and the selection falls to Bert, the last
    // one left.
    Wait(3);
    EXPECT_EQ(TextOf("PlayerNameText"), "Bert");
    EXPECT_EQ(ServerDiscovery::instance->addressToConnectionInfoMap.size(), 1u);

    Click("BackButton");
    EXPECT_TRUE(IsOpen("MultiplayerWindow"));
    EXPECT_FALSE(ServerDiscovery::instance);
}

TEST_F(VersusWindowsTest, AHostStartsOnlyWithAnOpponent) {
    OpenLobby();
    Click("HostButton");
    // A second call for a match already being hosted must leave one endpoint, not two.
    Match().CreateQuickGame(Data::MultiplayerMode::LOCAL_WIFI, true);
    Step();
    EXPECT_EQ(Root().GetAllInChildren<LocalEndpoint>().size(), 1u);

    Receive(R"({"actionName": "clientConnected", "data": {"name": "Otto"}})");
    EXPECT_EQ(TextOf("OpponentComponent/NameText"), "Otto");
    Receive(R"({"actionName": "clientDisconnected"})");
    EXPECT_EQ(TextOf("OpponentComponent/NameText"), "Searching.");
    Click("JoinLobbyActionButton");
    EXPECT_EQ(TextOf("MessageText"), "No players connected!");
    EXPECT_FALSE(Battle().warStarted);

    Click("HomeButton");
    EXPECT_TRUE(IsOpen("MainMenuWindow"));
    EXPECT_FALSE(Root().GetInChildren<LocalEndpoint>());
}

TEST_F(VersusWindowsTest, AClientLeavesTheLobbyWithItsHostAndForgetsHim) {
    OpenLobby();
    Hear("10.0.0.1", "Ada", 60);
    Click("JoinButton");
    EXPECT_EQ(TextOf("OpponentComponent/NameText"), "Ada");
    EXPECT_EQ(Match().GetOwnId(), "2");
    EXPECT_FALSE(Shown("JoinLobbyActionButton"));

    Receive(R"({"actionName": "serverDisconnected"})");
    Wait(0.5);
    EXPECT_EQ(TextOf("MessageText"), "Host disconnected!");
    EXPECT_THAT(sent, Contains(R"({"actionName":"clientDisconnected","data":{"userId":"2","name":"Edwin"}})"));

    Wait(2);
    // Ada was heard for 60 s and can be joined again. Hosting after that must show an empty seat,
    // not her name.
    for (const char* button : {"JoinButton", "BackButton", "HostButton"}) Click(button);
    EXPECT_EQ(TextOf("OpponentComponent/NameText"), "Searching.");
}

TEST_F(VersusWindowsTest, TheHudNamesBothSidesAndItsExitEndsTheMatch) {
    HostBattle();
    EXPECT_EQ(TextOf("MultiplayerComponents/UserComponent"), "Edwin");
    EXPECT_EQ(TextOf("MultiplayerComponents/EnemyComponent"), "Otto");
    EXPECT_FALSE(Shown("PauseButton"));

    Click("ExitGameButton");
    Click("AlertWindow/Button1");
    EXPECT_TRUE(IsOpen("MainMenuWindow"));
    EXPECT_FALSE(Battle().warStarted);
    EXPECT_THAT(sent, Contains(testing::HasSubstr("serverDisconnected")));
}

TEST_F(VersusWindowsTest, TheResultOffersAReturnMatchWhileTheOpponentStays) {
    HostBattle();
    Battle().deathCount = 4;
    // False means that this player lost, so the winner's marks go to the opponent.
    Ui().ShowMultiplayerResultWindow(false);
    Settle();
    EXPECT_EQ(TextOf("DeathsText"), "4");
    EXPECT_TRUE(Shown("OpponentComponent/WinnerElements"));
    EXPECT_FALSE(Shown("UserComponent/WinnerElements"));
    EXPECT_FALSE(Shown("X3Panel"));

    Click("TryAgainButton");
    EXPECT_THAT(sent, Contains(R"({"actionName":"restartGame","data":null})"));
    EXPECT_EQ(Battle().deathCount, 0);
    EXPECT_FALSE(Shown("ResultWindowMultiplayer"));

    // The return match gets the same 2.5 s to begin as the first.
    Wait(2.5);
    Ui().ShowMultiplayerResultWindow(true);
    Receive(R"({"actionName": "clientDisconnected"})");
    Settle();
    // With the opponent gone, the button gives a message where it restarted the match before.
    Click("TryAgainButton");
    EXPECT_EQ(TextOf("MessageText"), "Opponent disconnected!");
    Click("MainMenuButton");
    EXPECT_TRUE(IsOpen("MainMenuWindow"));
    EXPECT_FALSE(Battle().warStarted);
    EXPECT_FALSE(Match().IsNetworkedMatchOpen());
}

}  // namespace
}  // namespace tarnholt
