/*
 * Checks the layout of trenches along a stage and the search for the waypoint that a unit has
 * passed. The first test builds whole paths for missions and difficulties, and the second sets
 * three waypoints by hand.
 */
#include <gmock/gmock.h>

#include "battle/stage/waypoints_helper_ctrl.h"

namespace tarnholt {
namespace {

using Data::DIFFICULTY;

TEST(PathTest, TheGapsBetweenTrenchesFollowTheMissionAndItsDifficulty) {
    const struct {
        int mission;
        DIFFICULTY difficulty;
        std::vector<float> gaps;
    } cases[] = {
        {4, DIFFICULTY::EASY, {9.4f}},
        {5, DIFFICULTY::HARD, {4.5f, 3.5f}},
        {12, DIFFICULTY::MEDIUM, {6.75f, 6.75f}},
        {20, DIFFICULTY::MEDIUM, {5.85f, 5.85f}},
        {21, DIFFICULTY::EASY, {9.6f, 5.4f, 9.6f}},
        {41, DIFFICULTY::EASY, {8, 4.5f, 8, 4.5f}},
        {41, DIFFICULTY::MEDIUM, {3.5f, 4.5f, 8, 4.5f}},
        {200, DIFFICULTY::HARD, {3.5f, 8, 4.5f, 8, 4.5f, 3.5f}},
        {296, DIFFICULTY::HARD, {4.5f, 4.5f}},
    };
    for (const auto& [mission, difficulty, expected] : cases) {
        SCOPED_TRACE(mission);
        WaypointsHelperCtrl path;
        const Vec3 rightEnd =
            path.CreateWaypointsAndTrenches({.mission = mission, .difficulty = difficulty}, {0, 1, 0});
        std::vector<float> gaps;
        for (size_t i = 1; i < path.Trenches.size(); ++i) {
            // The expected gaps leave out 0.4 of each distance: for mission 4 the trenches stand
            // 9.8 apart, and 9.8 - 0.4 = 9.4.
            gaps.push_back(path.Trenches[i].x - path.Trenches[i - 1].x - 0.4f);
        }
        EXPECT_THAT(gaps, testing::Pointwise(testing::FloatNear(0.001f), expected));
        EXPECT_FLOAT_EQ(path.Trenches.front().x, 4.4f);
        EXPECT_FLOAT_EQ(path.Trenches.front().y, 0.7f);
        // The path goes on as far beyond the last trench as the first stands from the start at 0.
        EXPECT_FLOAT_EQ(rightEnd.x, path.Trenches.back().x + 4.4f);
    }
}

TEST(PathTest, EachSideHasPassedThePointsBehindIt) {
    WaypointsHelperCtrl path;
    for (const float x : {0.f, 1.f, 2.f}) path.CreateWP({x, 0, 0}, x == 1);
    const struct {
        float x;
        int forPlayer;
        int forEnemy;
    } cases[] = {{-1, -1, 0}, {0, 0, 0}, {0.5f, 0, 1}, {1, 1, 1}, {3, 2, -1}};
    for (const auto& [x, forPlayer, forEnemy] : cases) {
        EXPECT_EQ(path.PositionToPointIndex({x, 0, 0}, false), forPlayer) << x;
        EXPECT_EQ(path.PositionToPointIndex({x, 0, 0}, true), forEnemy) << x;
    }
}

}  // namespace
}  // namespace tarnholt
