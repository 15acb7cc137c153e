/*
 * Lays out the path for a PathPlan and translates between positions, point indices and trench
 * indices. CreateWaypointsAndTrenches moves a cursor rightwards and hands each spot to CreateWP,
 * which fills Points and, for trench floors, Trenches as well. The point lookups are binary
 * searches by x, so Points must stay in ascending order; the generator ensures that by advancing
 * only by positive distances.
 */
#include "battle/stage/waypoints_helper_ctrl.h"

#include <algorithm>
#include <cmath>

namespace tarnholt {

namespace {

/// From the stage's end to the path's, and from a trench's lip to its floor.
constexpr float END_INSET = 0.2f;
constexpr float TRENCH_SLOPE = 0.2f;
constexpr float TRENCH_DEPTH = 0.3f;
/// The open ground behind each side's first trench.
constexpr float REAR_GROUND = 4;

constexpr float BOSS_GAP = 3;
constexpr float TIGHT_GAP = 3.5f;
constexpr float USUAL_GAP = 4.5f;
constexpr float WIDE_GAP = 8;
/// Only a field of this many trenches has wide gaps.
constexpr int LONG_FIELD = 4;
constexpr int MOST_TRENCHES = 7;
constexpr float MISSIONS_PER_TRENCH = 20;

constexpr int MISSION_WITHOUT_MIDDLE_TRENCH = 4;
constexpr int SHORT_MISSION = 296;

float GapScale(int mission) {
    if (mission <= 10 || mission > 25) return 1;
    if (mission <= 15) return 1.5f;
    return mission <= 20 ? 1.3f : 1.2f;
}

// On HARD the gap before the last trench is tight whatever the field's length; the gap before
// trench 1 is tight from four trenches up, on MEDIUM as well as HARD.
bool IsTightGap(const PathPlan& plan, int trenchIndex, int trenchCount) {
    if (plan.missionType != Data::MissionType::CAMPAIGN) return false;
    const bool isHard = plan.difficulty == Data::DIFFICULTY::HARD;
    if (isHard && trenchIndex == trenchCount - 1) return true;
    return trenchIndex == 1 && trenchCount >= LONG_FIELD && (isHard || plan.difficulty == Data::DIFFICULTY::MEDIUM);
}

}  // namespace

int WaypointsHelperCtrl::GetTrenchCount(int mission) {
    if (mission < 3) return 2;
    if (mission == SHORT_MISSION) return 3;
    // Mission 3 gives ceil(2.15) = 3, mission 21 gives ceil(3.05) = 4, and from mission 81 on the
    // cap of 7 holds.
    return std::min(ToInt(std::ceil(static_cast<float>(mission) / MISSIONS_PER_TRENCH + 2)), MOST_TRENCHES);
}

float WaypointsHelperCtrl::GetInBetweenTrenchDistance(const PathPlan& plan, int trenchIndex) {
    if (plan.mission == SHORT_MISSION) return USUAL_GAP;
    const int trenchCount = GetTrenchCount(plan.mission);
    float gap = trenchCount >= LONG_FIELD && consecutive ? WIDE_GAP : USUAL_GAP;
    if (plan.missionType == Data::MissionType::BOSSES) gap = BOSS_GAP;
    if (IsTightGap(plan, trenchIndex, trenchCount)) gap = TIGHT_GAP;
    // The turn passes even when a boss or tight gap has replaced the width. Campaign mission 21 on
    // MEDIUM, scaled by 1.2, gets 3.5 * 1.2 = 4.2, then 4.5 * 1.2 = 5.4, then 8 * 1.2 = 9.6.
    consecutive = !consecutive;
    return gap * GapScale(plan.mission);
}

Vec3 WaypointsHelperCtrl::CreateWaypointsAndTrenches(const PathPlan& plan, Vec3 leftEnd) {
    Points.clear();
    Trenches.clear();
    consecutive = plan.mission % 2 == 1;

    Vec3 ground = leftEnd;
    const auto advance = [&](float distance, bool isTrench = false) {
        ground.x += distance;
        CreateWP({ground.x, isTrench ? ground.y - TRENCH_DEPTH : ground.y, ground.z}, isTrench);
    };
    advance(END_INSET);
    for (int trench = 0; trench < GetTrenchCount(plan.mission); ++trench) {
        advance(trench == 0 ? REAR_GROUND : GetInBetweenTrenchDistance(plan, trench));
        // In mission 4 the middle of three trenches stays level: its point is still added, so
        // Points has eleven entries but Trenches only two.
        advance(TRENCH_SLOPE, plan.mission != MISSION_WITHOUT_MIDDLE_TRENCH || trench != 1);
        advance(TRENCH_SLOPE);
    }
    advance(REAR_GROUND);
    return ground + Vec3(END_INSET, 0, 0);
}

void WaypointsHelperCtrl::CreateWP(Vec3 position, bool isTrench) {
    Points.push_back(position);
    if (isTrench) Trenches.push_back(position);
    StartPoint = Points.front();
    EndPoint = Points.back();
}

int WaypointsHelperCtrl::PositionToPointIndex(Vec3 position, bool forEnemy) const {
    const auto x = [](const Vec3& point) { return point.x; };
    // With points at 0.2, 4.2 and 4.4, x = 4.3 gives 1 for the player, the point behind him, and 2
    // for the enemy, who walks leftwards.
    if (!forEnemy) return static_cast<int>(std::ranges::upper_bound(Points, position.x, {}, x) - Points.begin()) - 1;
    const auto found = std::ranges::lower_bound(Points, position.x, {}, x);
    return found == Points.end() ? -1 : static_cast<int>(found - Points.begin());
}

int WaypointsHelperCtrl::PositionToTrenchIndex(Vec3 position) const {
    // Exact comparison works because Trenches holds copies of entries in Points; a position merely
    // close to a trench gives -1.
    int index = static_cast<int>(Trenches.size()) - 1;
    while (index >= 0 && Trenches[index].x != position.x) --index;
    return index;
}

int WaypointsHelperCtrl::PointToTrenchIndex(int pointIndex) const {
    return pointIndex >= 0 && pointIndex < std::ssize(Points) ? PositionToTrenchIndex(Points[pointIndex]) : -1;
}

int WaypointsHelperCtrl::TrenchToPointIndex(int trenchIndex) const {
    if (trenchIndex < 0 || trenchIndex >= std::ssize(Trenches)) return 0;
    return PositionToPointIndex(Trenches[trenchIndex], false);
}

}  // namespace tarnholt
