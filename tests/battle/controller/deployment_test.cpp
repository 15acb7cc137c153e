/*
 * Checks when a unit or item may enter the battle, what it costs, and how masks and a peer's units
 * are handled. Drops are refused without a loaded battle, beyond a unit's maximum, without enough
 * courage, or out of reach, and a refusal leaves the purse as it was. Dragged items go through
 * ReadyDragAndDropUnit, OnUpdateDragAndDrop and OnStopDragAndDrop, in that order.
 */
#include "battle/fake_windows.h"

namespace tarnholt {
namespace {

using namespace Data::SceneItemIDs;

using DeploymentTest = WindowedBattleTest;

TEST_F(DeploymentTest, AUnitAtItsMaximumCostsNothingUntilOneFalls) {
    EXPECT_FALSE(Battle().DropUnit(OFFICER)) << "no battle is loaded";
    StartMission();
    // Enough for three officers at 10 each with 5 left over. The refused third drop is not
    // charged, so the expense ends at 30.
    Battle().SetCurrentCouragePoints(35);
    SceneItemBaseCtrl* first = Battle().DropUnit(OFFICER);
    EXPECT_EQ(first->instanceId, "100000");
    EXPECT_TRUE(Battle().DropUnit(OFFICER));
    EXPECT_FALSE(Battle().DropUnit(OFFICER));
    EXPECT_EQ(windows.shown.back(), "Reached maximum!");

    first->Kill();
    EXPECT_TRUE(Battle().DropUnit(OFFICER));
    EXPECT_FALSE(Battle().DropUnit(SOLDIER)) << "5 courage is left";
    EXPECT_EQ(Battle().totalExpense, 30);
}

TEST_F(DeploymentTest, AnItemIsDroppedOnlyOnTheGroundAndWithinReach) {
    definitions.Set(GRANADE, "C.drffu", "1");
    definitions.Put("SCENE_ITEMS", PARATROOPER, "PARATROOPER", R"({"C": {"c": {"152": 5}, "dd": 1}})");
    RestartGame();
    StartMission();
    const float start = Path().StartPoint.x;
    const float end = Path().EndPoint.x;
    const struct {
        int item;
        // Where the player's foremost unit stands; empty means that there is none, and reach is
        // then measured from the start of the path.
        std::optional<float> front;
        Vec2 finger;
        bool isDropped;
    } cases[] = {
        {GRANADE, {}, {start + 2.9f, 0}, true},
        {GRANADE, {}, {start + 3.1f, 0}, false},
        {GRANADE, 5, {7.9f, 0}, true},
        {GRANADE, 5, {8.1f, 0}, false},
        {GRANADE, 5, {7, 1.2f}, false},
        {GRANADE, end - 1, {end - 0.1f, 0}, false},
        {PARATROOPER, {}, {end - 1.6f, 0}, true},
        {PARATROOPER, {}, {end - 1.4f, 0}, false},
    };
    // A grenade reaches 3 units beyond the front, so with a soldier at 5 it may land at 7.9 but
    // not at 8.1. A height of 1.2 is off the ground, and close to the far end it is refused even
    // within reach. The paratrooper needs no front and may land up to 1.5 before the end.
    for (const auto& [item, front, finger, isDropped] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}, {}", item, finger.x, finger.y));
        StartMission();
        if (front) PlaceOwn(SOLDIER, *front);
        Battle().SetCurrentRagePoints(5);
        Battle().ReadyDragAndDropUnit(item);
        Battle().OnUpdateDragAndDrop({finger, 0});
        Battle().OnStopDragAndDrop({finger, 0});
        EXPECT_EQ(Battle().GetUserUnitCount(item), isDropped ? 1 : 0);
        EXPECT_EQ(Battle().currentRagePoints(), isDropped ? 0 : 5);
        // The selection is cleared whether or not the item was dropped.
        EXPECT_EQ(Battle().GetReadyDropUnit(), SceneController::NO_ITEM);
    }
}

TEST_F(DeploymentTest, AnItemThatIsTooDearLeavesTheSelectionAlone) {
    StartMission();
    Battle().SetCurrentRagePoints(5);
    Battle().ReadyDragAndDropUnit(GRANADE);
    Battle().ReadyDragAndDropUnit(GAS);
    // 5 rage does not pay for the gas, so the grenade stays selected.
    EXPECT_EQ(Battle().GetReadyDropUnit(), GRANADE);
}

TEST_F(DeploymentTest, MasksCoverNewcomersAndASecondUseRestartsTheirTime) {
    StartMission();
    Battle().UseMask(false);
    Wait(6);
    const Handle newcomer = Battle().DropUnit(SOLDIER);
    EXPECT_TRUE(newcomer->isMaskActivated);
    Battle().UseMask(false);
    // This is 15 s after the first use and 9 s after the second. A mask still on here shows that
    // the second use started the time afresh; 2 s later it has run out.
    Wait(9);
    EXPECT_TRUE(newcomer->isMaskActivated);
    Wait(2);
    EXPECT_FALSE(newcomer->isMaskActivated || Battle().isMaskActivatedUser);
}

TEST_F(DeploymentTest, TheEnemyLearnsToMaskInMission27) {
    for (const int mission : {26, 27}) {
        StartMission(mission);
        Battle().OnGasAttackStarted(false);
        Wait(11);
        EXPECT_FALSE(Battle().isMaskActivatedEnemy);
        // The enemy answers the gas late: not yet after 11 s, but by 16 s.
        Wait(5);
        EXPECT_EQ(Battle().isMaskActivatedEnemy, mission == 27);
    }
}

TEST_F(DeploymentTest, APeersUnitIsMirroredAndAnUnusableDescriptionIsIgnored) {
    const Json unit = Json::Parse(R"({"itemId": 56, "instanceId": "a", "posX": -4, "posY": 0.5, "useMask": true})");
    EXPECT_FALSE(Battle().DropUnitMultiplayer(unit)) << "no battle is loaded";
    StartMission();
    // In turn: not an object, no item, an unknown item, and an id of the wrong type.
    for (const char* text : {"[]", "{}", R"({"itemId": 12345})", R"({"itemId": "56"})"}) {
        EXPECT_FALSE(Battle().DropUnitMultiplayer(Json::Parse(text))) << text;
    }
    Battle().DropUnitMultiplayer(unit);
    // The peer sees the field from the other side, so x changes its sign and y is kept.
    EXPECT_EQ(Battle().GetSceneItemEnemyByInstanceId("a")->GetPosition(), Vec3(4, 0.5f, 0));
    EXPECT_TRUE(Battle().GetSceneItemEnemyByInstanceId("a")->isMaskActivated);
}

}  // namespace
}  // namespace tarnholt
