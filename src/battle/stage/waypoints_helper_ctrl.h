#pragma once

#include <vector>

#include "core/enums.h"
#include "engine/scene/component.h"

namespace tarnholt {

/// What decides the shape of a generated path.
struct PathPlan {
    int mission = 0;
    Data::MissionType missionType = Data::MissionType::CAMPAIGN;
    Data::DIFFICULTY difficulty = Data::DIFFICULTY::MEDIUM;
};

/// The one path that all units walk, from the player's end on the left to the enemy's on the right, dipping into each
/// trench. A stage's template carries its path or has it generated. Points are matched by their exact x.
class WaypointsHelperCtrl : public Component {
public:
    std::vector<Vec3> Points;
    /// The points that are trenches; a trench's index is its place here.
    std::vector<Vec3> Trenches;
    Vec3 StartPoint{};
    Vec3 EndPoint{};

    /// Lays the path out to the right of the stage's left end, and answers where its right end then lies.
    Vec3 CreateWaypointsAndTrenches(const PathPlan& plan, Vec3 leftEnd);
    static int GetTrenchCount(int mission);
    /// Appends a point.
    void CreateWP(Vec3 position, bool isTrench);

    /// The point that a unit there has last passed, or stands on; -1 when it has not reached the path.
    int PositionToPointIndex(Vec3 position, bool forEnemy) const;
    /// These two answer -1 for what is no trench.
    int PositionToTrenchIndex(Vec3 position) const;
    int PointToTrenchIndex(int pointIndex) const;
    bool IsPointIsTrench(int pointIndex) const { return PointToTrenchIndex(pointIndex) != -1; }
    /// 0 when there is no such trench.
    int TrenchToPointIndex(int trenchIndex) const;

    /// A boss stage has its trench points in threes: the player's post, a roadblock and the enemy's post.
    static bool IsRoadblock(int trenchIndex) { return trenchIndex % 3 == 1; }
    static bool IsPostAtRoadblock(int trenchIndex, bool forEnemy) {
        return IsRoadblock(trenchIndex + (forEnemy ? -1 : 1));
    }

private:
    float GetInBetweenTrenchDistance(const PathPlan& plan, int trenchIndex);

    /// Wide and narrow gaps take turns.
    bool consecutive = false;
};

}  // namespace tarnholt
