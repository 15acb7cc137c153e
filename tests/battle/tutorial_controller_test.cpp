/*
 * Plays the game's lessons as a new player would and checks that each can be finished, or gives
 * way to an ordinary battle. Lesson windows pause the scene, so a test has to close them with Read
 * before time does anything. Between windows the tests follow the arrow, do what it points at and
 * look at the enemies and at the lessons stored as played.
 */
#include "battle/tutorial/tutorial_controller.h"

#include "battle/fake_windows.h"

namespace tarnholt {
namespace {

using namespace Data::SceneItemIDs;
using Data::BoosterPackItemIDs::REINFORCEMENT;
namespace Lesson = Data::TutorialIDs;

/// A new player on the game's own definitions and stages, so these also show that each lesson can be done.
class TutorialTest : public WindowedBattleTest {
protected:
    // The constructor runs before the fixture's SetUp, so these settings are in place when the
    // scene is first built.
    TutorialTest() {
        useShippedDefinitions = true;
        lessonsPlayed = false;
        __Config::noEnemyMode = false;
    }

    static bool IsPlaying() { return TutorialController::instance->isTutorialPlaying; }
    static int CountEnemies() { return static_cast<int>(Battle().enemyUnitsPooler.LiveUnits().size()); }

    int MissionOf(int lessonId) {
        const auto& lessons = items->GetAllTutorialItems();
        // The result of the search is used unchecked, so the lesson must exist in the definitions.
        return std::ranges::find(lessons, lessonId, &Data::TutorialItemData::itemId)->targettedMission;
    }

    void Read(const std::string& caption) {
        // A failed assertion leaves just this helper; the calling test goes on.
        ASSERT_TRUE(WaitUntil([this] { return windows.closeLesson != nullptr; })) << caption;
        EXPECT_EQ(windows.shown.back(), caption);
        // Emptied before it is called, because closing one lesson may open the next, whose
        // function must not be wiped out.
        std::exchange(windows.closeLesson, nullptr)();
    }

    bool WaitForArrowAt(const std::string& control) {
        return WaitUntil([&] { return windows.arrow == control; });
    }
};

TEST_F(TutorialTest, ANewPlayerIsLedThroughTheFirstMission) {
    ASSERT_EQ(Battle().currentMission, 1);
    Battle().OnMissionLoaded();
    Read("Hello Commander");
    Wait(5);
    EXPECT_EQ(windows.arrow, "item 56");
    // Courage stands at the price of one soldier even after five seconds, so the player can do
    // just what the lesson asks.
    EXPECT_EQ(Battle().currentCouragePoints(), items->GetSceneItemById(SOLDIER)->cost.cost);

    Battle().DropUnit(SOLDIER);
    EXPECT_EQ(windows.arrow, "");
    ASSERT_TRUE(WaitForArrowAt("trench 0"));
    Wait(10);
    EXPECT_EQ(CountEnemies(), 1) << "the enemy waits out of range";
    Battle().OpenTrench(0);
    Read("Courage Points");
    EXPECT_EQ(CountEnemies(), 2);
    // The first lesson is stored as played here although the tutorial goes on, so the two states
    // are separate.
    EXPECT_TRUE(store->IsTutorialPlayed(Lesson::INTRO));
    EXPECT_TRUE(IsPlaying());

    RestartGame();
    EXPECT_FALSE(Battle().warStarted);
}

TEST_F(TutorialTest, TheFirstLessonGoesOnWhenItsSoldiersDieOutOfTurn) {
    Battle().OnMissionLoaded();
    Read("Hello Commander");
    // Both sides lose their man before the lesson expects it. A new soldier must still bring the
    // arrow to the trench.
    Battle().DropUnit(SOLDIER)->Kill();
    Battle().GetFrontUnitEnemy()->Kill();
    Battle().DropUnitHard(SOLDIER);
    ASSERT_TRUE(WaitForArrowAt("trench 0"));
    Battle().OpenTrench(0);
    Read("Courage Points");
}

TEST_F(TutorialTest, TheGrenadeOfTheSecondLessonKillsTheEnemyInHisTrench) {
    StartMission(2);
    Read("Drag 'n' Drop");
    EXPECT_EQ(windows.arrow, "item 195");
    Wait(5);
    // The enemy waits in the last trench, so the grenade has to be dropped there.
    DragItem(GRANADE, Path().Trenches.back().x);
    Wait(1);
    EXPECT_EQ(CountEnemies(), 0);
    Read("Rage Points");
    EXPECT_EQ(CountEnemies(), 3);
    EXPECT_TRUE(store->IsTutorialPlayed(Lesson::DRAG_AND_DROP));
}

TEST_F(TutorialTest, TheEnemyArrivesWhenTheSwipeLessonCloses) {
    StartMission(3);
    Wait(5);
    EXPECT_EQ(CountEnemies(), 0);
    Read("Swipe");
    const int garrison = CountEnemies();
    EXPECT_GT(garrison, 0);
    Wait(5);
    // More than the garrison means that the enemy has also begun to send units.
    EXPECT_GT(CountEnemies(), garrison);
    EXPECT_FALSE(IsPlaying());
}

TEST_F(TutorialTest, TheBoosterLessonEndsWithTheReinforcements) {
    StartMission(MissionOf(Lesson::BOOSTER));
    ASSERT_TRUE(WaitForArrowAt("booster 658"));
    // Another booster than the one taught must not end the lesson.
    Battle().DropBoosterPacks(Data::BoosterPackItemIDs::SHIELD);
    EXPECT_TRUE(IsPlaying());
    Battle().DropBoosterPacks(REINFORCEMENT);
    EXPECT_FALSE(IsPlaying());
    EXPECT_EQ(windows.arrow, "");
    EXPECT_TRUE(store->IsTutorialPlayed(Lesson::BOOSTER));
}

TEST_F(TutorialTest, ALessonWithoutItsControlLeavesAnOrdinaryBattle) {
    // The HUD now finds no item or booster button, so the lessons have nothing to point at.
    windows.controls.clear();
    for (const int lesson : {Lesson::INTRO, Lesson::DRAG_AND_DROP, Lesson::BOOSTER}) {
        SCOPED_TRACE(lesson);
        StartMission(MissionOf(lesson));
        Wait(4);
        // A window may still have opened, and the scene would stay paused until it is closed.
        if (windows.closeLesson) std::exchange(windows.closeLesson, nullptr)();
        const int courage = Battle().currentCouragePoints();
        const int enemies = CountEnemies();
        Wait(4);
        EXPECT_FALSE(IsPlaying());
        EXPECT_TRUE(windows.isPauseButtonShown);
        // Rising courage and new enemies show that neither side is held back by the lesson any
        // more.
        EXPECT_GT(Battle().currentCouragePoints(), courage);
        EXPECT_GT(CountEnemies(), enemies);
    }
}

TEST_F(TutorialTest, ALessonEndsWithItsBattle) {
    StartMission(2);
    Read("Drag 'n' Drop");
    DragItem(GRANADE, -2);
    Battle().Defeated();
    Wait(5);
    // No further lesson window may follow the result.
    EXPECT_EQ(windows.shown.back(), "defeat");

    StartMission(3);
    Wait(2);
    Battle().UnloadMission();
    // The window is still open after its mission was unloaded. Closing it then must not store the
    // lesson as played.
    Read("Swipe");
    EXPECT_FALSE(store->IsTutorialPlayed(Lesson::SWIPE));
}

}  // namespace
}  // namespace tarnholt
