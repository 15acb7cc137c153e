/*
 * Feeds the multiplayer controller JSON as if a peer had sent it, and compares the text it hands
 * to its transport in return. Receive passes parsed text to OnEventReceived, while answers gather
 * in `sent`, which fills only once OpenLobby has put the wiretap in place. Expected messages are
 * compared as whole strings, so the order of keys counts as much as their values.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "battle/units/scene_item_walk_helper_ctrl.h"
#include "versus_test.h"

namespace tarnholt {
namespace {

using namespace Data::SceneItemIDs;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ProtocolTest : public VersusTest {
protected:
    /// Everything that a peer could send, short of a sound order to start.
    void ReceiveRubbish() {
        // Each text is valid JSON, so it passes the parser and tests the controller's own checks
        // of shape: no object, no action name, a name of the wrong type, an unknown name.
        for (const char* text : {"null", "7", "[]", R"("startGame")", "{}", R"({"actionName": 3})",
                                 R"({"actionName": ["startGame"]})", R"({"actionName": "surrender", "data": {}})"}) {
            Receive(text);
        }
        for (const char* data : {"null", "-1e300", R"("x")", "[[]]", R"({"name": [], "userId": {}, "units": 4})",
                                 R"({"actionName": "unitKilled", "data": {"instanceId": "nobody"}})",
                                 R"({"itemId": 31337, "instanceId": 5, "posX": "left", "posY": null})"}) {
            // startGame and restartGame are left out, since they need no data and would be obeyed
            // in an open match.
            for (const char* action : {"roomAction", "syncData", "roundTrip", "roundTripReply", "clientConnected",
                                       "clientDisconnected", "serverConnected", "serverDisconnected"}) {
                Receive(fmt::format(R"({{"actionName": "{}", "data": {}}})", action, data));
            }
            // These two are also called directly, so that the payload reaches them whatever
            // OnEventReceived makes of it.
            Match()._SyncUnit(Json::Parse(data));
            EXPECT_FALSE(Battle().DropUnitMultiplayer(Json::Parse(data))) << data;
            Step();
        }
    }
};

TEST_F(ProtocolTest, TheBattleSendsItsRoomActions) {
    HostBattle();
    Battle().AddSceneItem(SOLDIER, "7", true, Path().EndPoint)->Kill();
    Battle().UseMask(false);
    // The message counts trenches from zero: 1 here goes out as trenchIndex 0.
    Stage().occuppiedTrench = 1;
    Battle().DropUnitHard(SOLDIER, "8");
    // deactivateMask is due only when the mask has run out, hence the wait.
    WaitUntil([] { return !Battle().isMaskActivatedUser; }, 60);

    EXPECT_EQ(sent.front(), R"({"actionName":"startGame","data":null})");
    for (const char* roomAction : {
             R"({"actionName":"unitKilled","data":{"userId":"1","instanceId":"7"}})",
             R"({"actionName":"openTrenchUnit","data":{"userId":"1","instanceId":"8","data":{"trenchIndex":0}}})",
             R"({"actionName":"activateMask","data":{"userId":"1"}})",
             R"({"actionName":"deactivateMask","data":{"userId":"1"}})",
         }) {
        EXPECT_THAT(sent, Contains(fmt::format(R"({{"actionName":"roomAction","data":{}}})", roomAction)));
    }
}

TEST_F(ProtocolTest, TheStateGoesOutEveryThreeSecondsUntilTheMatchEnds) {
    HostBattle();
    Battle().AddSceneItem(SOLDIER, "1", true, Path().EndPoint)->Kill();
    Battle().AddSceneItem(SOLDIER, "2", false, Path().StartPoint)->Kill();
    // Emptying the user's pool leaves the mine as the one entry expected in units.
    for (SceneItemBaseCtrl* truckOrBonus : Battle().userUnitsPooler.LiveUnits()) truckOrBonus->Unload();
    // 1.5 and 0.25 are exact in binary, so they appear in the text without stray digits.
    Battle().AddSceneItem(MINE, "3", false, {1.5f, 0.25f, 0})->isInTrench = true;
    sent.clear();
    Wait(3);
    EXPECT_THAT(sent,
                ElementsAre(R"({"actionName":"syncData","data":{"units":[{"instanceId":"3","posX":1.5,"posY":0.25,)"
                            R"("isInTrench":true,"isWalking":false,"state":0}],"killedUnits":["1"],"diedUnits":["2"],)"
                            R"("warEnded":false,"warPassed":false}})"));

    sent.clear();
    Match().DestroyQuickGame();
    // Seven seconds would hold two more syncs, so the lone farewell shows that they have stopped.
    Wait(7);
    EXPECT_THAT(sent, ElementsAre(R"({"actionName":"serverDisconnected","data":{"userId":"1","name":"Edwin"}})"));
}

TEST_F(ProtocolTest, ARoundTripIsAnsweredAndHalved) {
    OpenLobby();
    Click("HostButton");
    Match().UpdateLatency();
    Wait(0.5);
    // The reply comes 0.5 s after the question, and half of that is the latency of 0.25; the
    // tolerance leaves room for whole frames.
    Receive(R"({"actionName": "roundTripReply"})");
    Receive(R"({"actionName": "roundTrip"})");
    EXPECT_NEAR(Match().latency, 0.25, 0.01);
    EXPECT_THAT(sent, ElementsAre(R"({"actionName":"roundTrip","data":null})",
                                  R"({"actionName":"roundTripReply","data":null})"));
}

TEST_F(ProtocolTest, APeerStartsAndRestartsOnlyAnOpenMatch) {
    constexpr auto START = R"({"actionName": "startGame"})";
    constexpr auto RESTART = R"({"actionName": "restartGame"})";
    Receive(START);
    Receive(RESTART);
    EXPECT_FALSE(Battle().warStarted);

    OpenLobby();
    Click("HostButton");
    Receive(START);
    EXPECT_EQ(Battle().currentMission, 101);
    EXPECT_FALSE(IsOpen("LocalGameWindow"));

    const Handle<StageItemBaseCtrl> first = Battle().stage;
    Receive(START);
    EXPECT_EQ(Battle().stage, first);
    Receive(RESTART);
    // The old stage is given a frame to go before its handle is expected to be empty.
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(Match().OnRoomAction.Count(), 1u) << "only the new stage listens";
}

TEST_F(ProtocolTest, APeersUnitIsMirroredAndMovedOnlyWhenItHasDrifted) {
    StartMission();
    const Handle unit = Battle().AddSceneItem(SOLDIER, "9", true, {3, 0.25f, 0});
    Wait(2);
    const auto sync = [&](const char* text) {
        Match()._SyncUnit(Json::Parse(text));
        return unit->GetPositionX();
    };
    // The peer's x has its sign turned: -5 puts the unit at 5. The next text asks for 5.9, only
    // 0.9 off, and the unit stays. The last would mean 8, yet the unit, now reported in a trench,
    // keeps its place and only its flags change.
    EXPECT_EQ(sync(R"({"instanceId": "9", "posX": -5, "posY": 0.25, "isWalking": true})"), 5);
    EXPECT_TRUE(unit->WalkHelper->walkStarted);
    EXPECT_EQ(sync(R"({"instanceId": "9", "posX": -5.9, "posY": 0.25})"), 5);
    EXPECT_EQ(sync(R"({"instanceId": "9", "posX": -8, "isInTrench": true})"), 5);
    EXPECT_TRUE(unit->isInTrench);
    EXPECT_FALSE(unit->WalkHelper->walkStarted);
}

TEST_F(ProtocolTest, RubbishIsHarmlessInEveryState) {
    ReceiveRubbish();
    EXPECT_TRUE(IsOpen("MainMenuWindow"));
    EXPECT_THAT(sent, IsEmpty());
    Wait(2.5);

    HostBattle();
    // Malformed disconnect messages are part of the rubbish, and even they must not end a running
    // battle.
    ReceiveRubbish();
    EXPECT_TRUE(Battle().IsWarRunning());
    Battle().Victory();
    ReceiveRubbish();
    Battle().UnloadMission();
    Ui().ShowLocalGameWindow();
    ReceiveRubbish();
    EXPECT_FALSE(Battle().warStarted);
}

TEST_F(ProtocolTest, APeerCanPlaceAnyItemAnywhere) {
    HostBattle();
    for (int itemId = 0; itemId < 900; ++itemId) {
        if (!items->GetSceneItemById(itemId)) continue;
        // 1e300 fits a double but is far beyond a float, so narrowing is tried as well as plain
        // distance.
        for (const double x : {-1e300, -2.0, 1e300}) {
            const Json unit = Json::Object({{"itemId", itemId},
                                            {"instanceId", "1"},
                                            {"posX", x},
                                            {"posY", x},
                                            {"randomParameter", x},
                                            {"randomPosY", x},
                                            {"useMask", true},
                                            {"isWalking", true}});
            EXPECT_TRUE(Battle().DropUnitMultiplayer(unit));
            Match()._SyncUnit(unit);
        }
    }
    // Nothing is checked after this; the units act for ten seconds, and the game has to survive
    // them.
    Wait(10);
}

}  // namespace
}  // namespace tarnholt
